/*
 * Turns a TBitmap's 32-bit pixels into GDI bitmaps, icons and cursors. All of them pass through
 * Bitmap, which checks the size and copies the pixels; bitmaps for drawing get premultiplied
 * colors, while icons and cursors keep theirs and add a one-bit mask.
 */
#include "TWinPicture.hpp"

#include <stdexcept>

namespace win32 {

namespace {

HBITMAP Bitmap(const TBitmap& picture, bool premultiplied) {
  // The copy below runs over all the pixels, so their count must match the section's size exactly.
  // The cast keeps the product from overflowing int.
  if (picture.Width <= 0 || picture.Height <= 0 ||
      picture.Pixels.size() != static_cast<size_t>(picture.Width) * picture.Height)
    throw std::invalid_argument("a picture's pixels do not fill its size");
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.Width;
  info.bmiHeader.biHeight = -picture.Height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap) throw std::runtime_error("cannot make a bitmap");
  auto* out = static_cast<std::uint32_t*>(bits);
  for (size_t i = 0; i < picture.Pixels.size(); ++i) {
    const std::uint32_t p = picture.Pixels[i];
    const std::uint32_t a = p >> 24;
    if (!premultiplied) {
      out[i] = p;
      continue;
    }
    // Scales one channel by alpha, rounding down: 200 at alpha 128 becomes 200 * 128 / 255 = 100.
    auto channel = [&](int shift) { return (((p >> shift) & 0xff) * a / 255) << shift; };
    out[i] = (a << 24) | channel(16) | channel(8) | channel(0);
  }
  return bitmap;
}

HICON Icon(const TBitmap& picture, BOOL isIcon, int hotX, int hotY) {
  HBITMAP color = Bitmap(picture, false);
  // The mask says what is transparent where the alpha is not read: a set
  // bit, in rows of whole 16-bit words.
  const int stride = (picture.Width + 15) / 16 * 2;
  // All bits start clear, meaning opaque. A row 17 pixels wide takes (17 + 15) / 16 * 2 = 4 bytes.
  std::vector<BYTE> bits(static_cast<size_t>(stride) * picture.Height, 0);
  // The leftmost pixel is a byte's highest bit: x = 10 sets 0x20 in the row's second byte.
  for (int y = 0; y < picture.Height; ++y)
    for (int x = 0; x < picture.Width; ++x)
      if ((picture.Pixels[static_cast<size_t>(y) * picture.Width + x] >> 24) < 128)
        bits[static_cast<size_t>(y) * stride + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
  HBITMAP mask = CreateBitmap(picture.Width, picture.Height, 1, 1, bits.data());
  ICONINFO info{isIcon, static_cast<DWORD>(hotX), static_cast<DWORD>(hotY), mask, color};
  HICON icon = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so they are freed here whether or not it succeeded.
  DeleteObject(color);
  DeleteObject(mask);
  if (!icon) throw std::runtime_error("cannot make an icon");
  return icon;
}

}  // namespace

HBITMAP BitmapOf(const TBitmap& picture) {
  return Bitmap(picture, true);
}

HICON IconOf(const TBitmap& picture) {
  return Icon(picture, TRUE, 0, 0);
}

HCURSOR CursorOf(const TBitmap& picture, int hotX, int hotY) {
  return Icon(picture, FALSE, hotX, hotY);
}

}  // namespace win32
