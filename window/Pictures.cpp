/*
 * Decodes two square character grids into indexed images. FromGrid does the work for both: it
 * fills a color table from the palette, then turns each character into its position in that same
 * palette. The button's picture is decoded on every call, the window icon once.
 */
#include "window/Pictures.hpp"

#include <initializer_list>
#include <utility>

namespace {

// K black, G green, . white.
constexpr const char* kButtonPicture[16] = {
    "...KK...........", "...KGK..........", "...KGGK.........", "...KGGGK........",
    "...KGGGGK.......", "...KGGGGGK......", "...KGGGGGGK.....", "...KGGGGGGGK....",
    "...KGGGGGGKK....", "...KGGGGGKK.....", "...KGGGGKK......", "...KGGGKK.......",
    "...KGGKK........", "...KGKK.........", "...KKK..........", "...KK...........",
};

// # grey, . white.
constexpr const char* kWindowIcon[32] = {
    "################################", "################################",
    "####........................####", "####.######################.####",
    "####.######################.####", "####.#..................###.####",
    "####.######################.####", "####.#.......####........##.####",
    "####.#.......##############.####", "####.######################.####",
    "####.#...................##.####", "####.######################.####",
    "####.#....................#.####", "####.######################.####",
    "................................", "................................",
    "....########################....", "....########################....",
    "....########################....", "....########################....",
    "....########################....", "....########################....",
    "....########################....", "....########################....",
    "....########################....", "................................",
    "................................", "................................",
    "################################", "################################",
    "################################", "################################",
};

// An indexed image from a grid, one colour per character.
template <int Rows>
QImage FromGrid(const char* const (&grid)[Rows], int colours,
                std::initializer_list<std::pair<char, QRgb>> palette) {
  // Rows serves as width and height alike, so a grid must be square, each string at least Rows
  // characters long.
  QImage image(Rows, Rows, QImage::Format_Indexed8);
  // The table has its full size from the start and the entries past the palette stay black: with
  // 256 colors and three symbols, 253 of them. The palette must not be longer than the table.
  QList<QRgb> table(colours, qRgb(0, 0, 0));
  int index = 0;
  for (const auto& [symbol, rgb] : palette) table[index++] = rgb;
  image.setColorTable(table);
  for (int y = 0; y < Rows; ++y)
    for (int x = 0; x < Rows; ++x) {
      // Counts the palette entries before the matching one, which is its table index because the
      // table was filled in the same order. For the button, K gives 0, G gives 1 and the dot 2. A
      // symbol the palette lacks would give its length, here a black filler entry.
      int colour = 0;
      for (const auto& [symbol, rgb] : palette) {
        if (symbol == grid[y][x]) break;
        ++colour;
      }
      image.setPixel(x, y, static_cast<uint>(colour));
    }
  return image;
}

}  // namespace

QImage ButtonPicture() {
  return FromGrid(kButtonPicture, 256,
                  {{'K', qRgb(0, 0, 0)}, {'G', qRgb(0, 255, 0)}, {'.', qRgb(255, 255, 255)}});
}

QImage WindowIcon() {
  // Decoded once: the application and the window both show it.
  static const QImage icon =
      FromGrid(kWindowIcon, 16, {{'#', qRgb(128, 128, 128)}, {'.', qRgb(255, 255, 255)}});
  // The copy shares its pixels with the static image until one of them is changed.
  return icon;
}
