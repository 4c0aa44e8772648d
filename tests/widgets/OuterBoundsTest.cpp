// The client area that makes the outer rectangle the one asked for, in
// device pixels at every scale, and the scaled rectangle nearest to it.
#include "TOuterBounds.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct ClientCase {
  double scale;
  QMargins frame;  // left, top, right, bottom
  QSize client;
};

constexpr TBounds kOuter{907, 159, 409, 339};

TEST(OuterBoundsTest, TheClientFillsTheScaledOuterSizeLessTheFrame) {
  const ClientCase cases[] = {
      {1.0, {}, {409, 339}},             // no window manager
      {1.0, {5, 29, 5, 5}, {399, 305}},  // a title bar and thin borders
      {1.25, {}, {511, 424}},            // 511.25 x 423.75, each to the nearest
      {1.5, {5, 29, 5, 5}, {604, 475}},  // 613.5 x 508.5 go up, then the frame
      {1.5, {2, 18, 2, 2}, {610, 489}},
      {2.0, {3, 23, 3, 3}, {812, 652}},
      {1.0, {205, 0, 205, 0}, {409, 339}},  // a frame as wide as the window is none
      {1.0, {0, 170, 0, 170}, {409, 339}},  // and as high
  };
  for (const ClientCase& c : cases)
    EXPECT_EQ(TOuterBounds::ClientSize(kOuter, c.frame, c.scale), c.client)
        << "scale " << c.scale << ", frame " << c.frame.left() << " " << c.frame.top() << " "
        << c.frame.right() << " " << c.frame.bottom();
}

// No other whole number of scaled units comes nearer to the device pixels.
TEST(OuterBoundsTest, TheScaledRectangleIsTheNearestToTheDevicePixels) {
  for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    for (int device = 0; device <= 2000; ++device) {
      const QRect scaled = TOuterBounds::Unscaled({device, device, device, device}, scale);
      const auto distance = [&](int units) { return std::abs(units * scale - device); };
      for (const int value : {scaled.x(), scaled.y(), scaled.width(), scaled.height()}) {
        EXPECT_LE(distance(value), distance(value - 1)) << device << " at " << scale;
        EXPECT_LE(distance(value), distance(value + 1)) << device << " at " << scale;
      }
    }
  }
}

// Qt's decoration on Wayland, in units: the client in units is the outer
// size's units less it, at every scale, so that the whole comes back to
// the outer size in device pixels.
TEST(OuterBoundsTest, ADecorationInUnitsLeavesTheClientTheOuterUnitsLessIt) {
  const QMargins decoration(3, 30, 3, 3);
  for (const double scale : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    const QSize device = TOuterBounds::ClientSize(kOuter, {}, scale);
    const QSize units = TOuterBounds::Unscaled({{}, device}, scale).size();
    const QMargins frame = TOuterBounds::DeviceFrame(kOuter, decoration, scale);
    const QSize client =
        TOuterBounds::Unscaled({{}, TOuterBounds::ClientSize(kOuter, frame, scale)}, scale).size();
    EXPECT_EQ(client, units - QSize(6, 33)) << "at " << scale;
  }
  EXPECT_EQ(TOuterBounds::DeviceFrame(kOuter, decoration, 1.0), decoration);
  // 511 x 424 less 3.75 + 3.75 and 37.5 + 3.75, the client's 503.75 x
  // 382.5 rounded: 504 x 383.
  EXPECT_EQ(TOuterBounds::DeviceFrame(kOuter, decoration, 1.25), QMargins(4, 38, 3, 3));
}

struct StepCase {
  double scale;
  QSize device;
  QSize base;
};

// Where a window manager snaps a size to the steps Qt asks for: steps of
// one unit from the base, each in device pixels (ICCCM's WM_NORMAL_HINTS).
int Snapped(int device, int base, double scale) {
  const int step = std::max(1, static_cast<int>(std::lround(scale)));
  const int from = static_cast<int>(std::lround(base * scale));
  return (device - from) / step * step + from;
}

TEST(OuterBoundsTest, TheStepBaseIsTheSmallestThatLandsOnTheSize) {
  const StepCase cases[] = {
      {1.0, {409, 339}, {0, 0}},   // steps of one pixel
      {1.25, {511, 424}, {0, 0}},  // the same
      {1.5, {614, 509}, {0, 2}},   // steps of 2 pixels: 509 from 3
      {1.5, {613, 508}, {2, 0}},   // 613 from 3
      {2.0, {818, 678}, {0, 0}},   // even from 0
      {2.0, {817, 677}, {0, 0}},   // no whole number of units is odd: none
  };
  for (const StepCase& c : cases)
    EXPECT_EQ(TOuterBounds::StepBase(c.device, c.scale), c.base)
        << c.device.width() << " x " << c.device.height() << " at " << c.scale;
}

// At a fractional scale some base reaches every size.
TEST(OuterBoundsTest, TheStepsFromTheBaseReachEverySize) {
  for (const double scale : {1.25, 1.5, 1.75, 2.5}) {
    for (int device = 1; device <= 2000; ++device) {
      const QSize base = TOuterBounds::StepBase({device, device}, scale);
      EXPECT_EQ(Snapped(device, base.width(), scale), device) << device << " at " << scale;
    }
  }
}

}  // namespace
