// Preloaded into a Qt program, ends it right after its first frame reaches
// the X server: the first put-image (shared-memory or not), Qt's backing
// store flush, into a window it has mapped. Put-images into pixmaps (cursors,
// icons) do not count. Used to count instructions from exec to first paint.
#include <dlfcn.h>
#include <unistd.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

namespace {

xcb_window_t gMapped = XCB_NONE;

// The real function, from the library Qt's platform plugin loaded (locally,
// so RTLD_NEXT would not find it).
template <class F>
F Real(const char* library, const char* name) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  if (!handle) handle = dlopen(library, RTLD_NOW);
  return reinterpret_cast<F>(dlsym(handle, name));
}

void EndAfterFlush(xcb_connection_t* c, xcb_drawable_t drawable) {
  if (gMapped == XCB_NONE || drawable != gMapped) return;
  xcb_flush(c);
  _exit(0);
}

}  // namespace

extern "C" xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t d,
                                               xcb_gcontext_t gc, uint16_t tw, uint16_t th,
                                               uint16_t sx, uint16_t sy, uint16_t sw, uint16_t sh,
                                               int16_t dx, int16_t dy, uint8_t depth,
                                               uint8_t format, uint8_t send_event,
                                               xcb_shm_seg_t shmseg, uint32_t offset) {
  using Fn = decltype(&xcb_shm_put_image);
  const auto cookie = Real<Fn>("libxcb-shm.so.0", "xcb_shm_put_image")(
      c, d, gc, tw, th, sx, sy, sw, sh, dx, dy, depth, format, send_event, shmseg, offset);
  EndAfterFlush(c, d);
  return cookie;
}

extern "C" xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t d,
                                           xcb_gcontext_t gc, uint16_t w, uint16_t h, int16_t x,
                                           int16_t y, uint8_t pad, uint8_t depth, uint32_t length,
                                           const uint8_t* data) {
  using Fn = decltype(&xcb_put_image);
  const auto cookie = Real<Fn>("libxcb.so.1", "xcb_put_image")(c, format, d, gc, w, h, x, y, pad,
                                                               depth, length, data);
  EndAfterFlush(c, d);
  return cookie;
}

extern "C" xcb_void_cookie_t xcb_map_window(xcb_connection_t* c, xcb_window_t window) {
  if (gMapped == XCB_NONE) gMapped = window;
  return Real<decltype(&xcb_map_window)>("libxcb.so.1", "xcb_map_window")(c, window);
}
