// Writes the program's icon as a Windows icon file (.ico), the resource
// MAINICON: the window icon at 32 x 32 and pixel-doubled to 64 x 64, each
// 32 bits a pixel with its mask. Built for the machine that builds, since
// the file goes into the Windows program's resources.
// Usage: velmora-ico FILE
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "Pictures.hpp"

namespace {

void Put16(std::vector<unsigned char>& out, unsigned value) {
  out.push_back(value & 0xff);
  out.push_back((value >> 8) & 0xff);
}

void Put32(std::vector<unsigned char>& out, std::uint32_t value) {
  Put16(out, value & 0xffff);
  Put16(out, value >> 16);
}

// The picture at scale times its size, as an icon image: a bitmap header of
// twice the height (the colors, then the mask), the rows from the bottom up.
std::vector<unsigned char> IconImage(const TBitmap& picture, int scale) {
  const int width = picture.Width * scale, height = picture.Height * scale;
  const int maskStride = (width + 31) / 32 * 4;
  std::vector<unsigned char> out;
  Put32(out, 40);
  Put32(out, width);
  Put32(out, height * 2);
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits a pixel
  Put32(out, 0);   // no compression
  Put32(out, static_cast<std::uint32_t>(width * height * 4 + maskStride * height));
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution, palette
  for (int y = height - 1; y >= 0; --y)
    for (int x = 0; x < width; ++x) Put32(out, picture.Pixel(x / scale, y / scale));
  for (int y = height - 1; y >= 0; --y) {
    std::vector<unsigned char> row(maskStride, 0);
    for (int x = 0; x < width; ++x)
      if ((picture.Pixel(x / scale, y / scale) >> 24) < 128) row[x / 8] |= 0x80 >> (x % 8);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  const TBitmap icon = WindowIcon();
  const int scales[] = {1, 2};
  std::vector<std::vector<unsigned char>> images;
  for (int scale : scales) images.push_back(IconImage(icon, scale));

  std::vector<unsigned char> file;
  Put16(file, 0);
  Put16(file, 1);  // an icon
  Put16(file, static_cast<unsigned>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    file.push_back(static_cast<unsigned char>(icon.Width * scales[i]));
    file.push_back(static_cast<unsigned char>(icon.Height * scales[i]));
    file.push_back(0);  // no palette
    file.push_back(0);
    Put16(file, 1);
    Put16(file, 32);
    Put32(file, static_cast<std::uint32_t>(images[i].size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(images[i].size());
  }
  for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
