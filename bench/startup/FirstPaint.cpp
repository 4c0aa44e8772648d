// Starts a program on the X display and reports when its window has been
// painted completely and how much memory it then holds:
//   first-paint-ms  the time from exec to the last damage of its first
//                   top-level window, after which it stayed quiet for a second
//   rss-kib         its resident memory one second after that window mapped
// Usage: firstpaint PROGRAM [ARGS...]; prints "first-paint-ms rss-kib".
// No window manager is needed: the program's windows are the root's children.
// A program under Wine is measured through a command that starts it (wine).
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kQuiet = std::chrono::seconds(1);
constexpr auto kGiveUp = std::chrono::seconds(30);

[[noreturn]] void Die(const char* message) {
  std::fprintf(stderr, "firstpaint: %s\n", message);
  std::exit(1);
}

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

// A window of a pixel or none across is no program's window but a helper's
// (Wine maps such windows for the application and its input method).
bool IsTiny(xcb_connection_t* c, xcb_window_t window) {
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
  const bool tiny = !geometry || geometry->width <= 1 || geometry->height <= 1;
  std::free(geometry);
  return tiny;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) Die("usage: firstpaint PROGRAM [ARGS...]");
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) Die("cannot open the display");
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
  if (!damage || !damage->present) Die("no DAMAGE extension");
  xcb_discard_reply(c, xcb_damage_query_version(c, 1, 1).sequence);

  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }

  // Damage is watched from each window's creation, so that no paint is missed.
  std::set<xcb_window_t> watched;
  xcb_window_t mapped = XCB_NONE;
  Clock::time_point mappedAt{}, lastDamage{};
  long rss = -1;
  pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
  for (;;) {
    const Clock::time_point now = Clock::now();
    if (now - start > kGiveUp) Die("no complete paint in time");
    if (mapped != XCB_NONE && rss < 0 && now - mappedAt >= kQuiet) rss = ResidentKiB(child);
    if (lastDamage != Clock::time_point{} && now - lastDamage >= kQuiet && rss >= 0) break;
    poll(&fd, 1, 10);
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      const uint8_t type = event->response_type & 0x7F;
      if (type == XCB_CREATE_NOTIFY) {
        const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event);
        const xcb_damage_damage_t id = xcb_generate_id(c);
        xcb_damage_create(c, id, e->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        watched.insert(e->window);
        xcb_flush(c);
      } else if (type == XCB_MAP_NOTIFY && mapped == XCB_NONE) {
        const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (!e->override_redirect && watched.count(e->window) && !IsTiny(c, e->window)) {
          mapped = e->window;
          mappedAt = Clock::now();
        }
      } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
        const auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        if (e->drawable == mapped) lastDamage = Clock::now();
      }
      std::free(event);
    }
    if (waitpid(child, nullptr, WNOHANG) == child) Die("the program ended early");
  }

  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  const double ms = std::chrono::duration<double, std::milli>(lastDamage - start).count();
  std::printf("%.1f %ld\n", ms, rss);
  xcb_disconnect(c);
}
