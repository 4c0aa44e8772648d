// Writes the program's icon as PNG files for the desktop, at 32 x 32 and
// pixel-doubled to 64 and 128: the same picture, never redrawn.
// Usage: velmora-icons FOLDER
#include <QImage>
#include <cstdio>

#include "Pictures.hpp"
#include "QtConvert.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QImage icon = ToQImage(WindowIcon()).convertToFormat(QImage::Format_RGB32);
  for (const int size : {32, 64, 128}) {
    const QString file = QStringLiteral("%1/velmora-%2.png").arg(argv[1]).arg(size);
    if (!icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(file)) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
      return 1;
    }
  }
  return 0;
}
