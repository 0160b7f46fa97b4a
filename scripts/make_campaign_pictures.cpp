// Draws the campaign pictures of the shipped battles: a view over the sea to the battle's
// islands, a fighter of the player's side in the sky, written as the JPEG picture that stands
// beside each battle's master mission (the program copies it into a new campaign's folder as
// cimage.jpg) and into the sample campaign.
//
//   g++ -std=c++20 -O2 scripts/make_campaign_pictures.cpp -ljpeg -o /tmp/make_campaign_pictures
//   /tmp/make_campaign_pictures data sample/campaign/Okinawa45
//
// The first folder receives Okinawa45.jpg and Kyushu45.jpg, the second cimage.jpg (Okinawa's).

#include <cmath>
#include <cstdio>

#include "../campaign_setup/point_in_polygon.h"
#include "jpeg_file.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 192;
constexpr int kSamples = 3;  // samples a pixel, each way

struct Colour {
  double r, g, b;
};

Colour Mix(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A point of the picture, (0, 0) at the top left, x from 0 to 1 across, y from 0 to 0.75 down.
using Shape = std::function<bool(double x, double y)>;
using Paint = std::function<Colour(double x, double y)>;

struct Layer {
  Shape shape;
  Paint paint;
};

Paint Flat(Colour colour) {
  return [colour](double, double) { return colour; };
}

Shape Everywhere() {
  return [](double, double) { return true; };
}

Shape Ellipse(double cx, double cy, double rx, double ry) {
  return [=](double x, double y) {
    const double dx = (x - cx) / rx;
    const double dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0;
  };
}

Shape Polygon(std::vector<std::pair<double, double>> corners) {
  return
      [corners = std::move(corners)](double x, double y) { return InsidePolygon(corners, x, y); };
}

// Land along the horizon: its top is a sum of gentle waves, over the given stretch of x.
Shape Coast(double horizon, double from, double to, double height, double phase) {
  return [=](double x, double y) {
    if (x < from || x > to || y > horizon) return false;
    const double t = (x - from) / (to - from);
    const double swell = std::sin(t * 3.14159);  // low at both ends
    const double hills =
        0.55 + 0.25 * std::sin(t * 17.0 + phase) + 0.2 * std::sin(t * 41.0 + phase);
    return y >= horizon - height * swell * hills;
  };
}

// A fighter seen from the front, gull-winged, its centre at (cx, cy), its span 2 * half_span.
std::vector<Layer> Fighter(double cx, double cy, double half_span, Colour body) {
  const double s = half_span;
  const auto at = [&](double dx, double dy) { return std::make_pair(cx + dx * s, cy + dy * s); };
  const Colour dark{30, 30, 36};
  std::vector<Layer> layers;
  // The fin and the canopy above the fuselage.
  layers.push_back({Polygon({at(-0.025, 0.0), at(0.025, 0.0), at(0.015, -0.27), at(-0.015, -0.27)}),
                    Flat(body)});
  layers.push_back({Ellipse(cx, cy - 0.1 * s, 0.07 * s, 0.06 * s), Flat(Colour{120, 150, 170})});
  // Each wing bends down from the fuselage to its knee, then rises to its tip.
  for (const double side : {-1.0, 1.0}) {
    layers.push_back({Polygon({at(0.0, -0.04), at(side * 0.34, 0.14), at(side * 1.0, -0.03),
                               at(side * 1.0, 0.04), at(side * 0.36, 0.24), at(0.0, 0.08)}),
                      Flat(body)});
    // The undercarriage leg under the knee, its wheel at the foot.
    layers.push_back({Polygon({at(side * 0.33, 0.18), at(side * 0.37, 0.18), at(side * 0.37, 0.36),
                               at(side * 0.33, 0.36)}),
                      Flat(body)});
    layers.push_back(
        {Ellipse(cx + side * 0.35 * s, cy + 0.37 * s, 0.025 * s, 0.05 * s), Flat(dark)});
  }
  layers.push_back({Ellipse(cx, cy + 0.03 * s, 0.14 * s, 0.14 * s), Flat(body)});
  layers.push_back({Ellipse(cx, cy + 0.03 * s, 0.09 * s, 0.09 * s), Flat(dark)});
  layers.push_back({Ellipse(cx, cy + 0.03 * s, 0.035 * s, 0.035 * s), Flat(Colour{150, 150, 150})});
  return layers;
}

// A value from 0 to 1 that looks random and is the same at every run.
double Noise(int x, int y) {
  unsigned hash = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
  hash = (hash ^ (hash >> 13)) * 1274126177u;
  return static_cast<double>((hash ^ (hash >> 16)) & 0xFFFF) / 65535.0;
}

struct Scene {
  Colour sky_top, sky_horizon, sea_far, sea_near, land, land_far;
  double horizon;
  bool volcano;
};

std::vector<Layer> Picture(const Scene& scene) {
  std::vector<Layer> layers;
  layers.push_back({Everywhere(), [scene](double, double y) {
                      return Mix(scene.sky_top, scene.sky_horizon, y / scene.horizon);
                    }});
  // Clouds: soft white heaps.
  for (const auto& [x, y, r] :
       std::vector<std::tuple<double, double, double>>{{0.18, 0.16, 0.07},
                                                       {0.25, 0.14, 0.06},
                                                       {0.3, 0.17, 0.05},
                                                       {0.72, 0.28, 0.05},
                                                       {0.78, 0.26, 0.06},
                                                       {0.84, 0.29, 0.04}}) {
    layers.push_back({Ellipse(x, y, r * 1.6, r * 0.6), Flat(Colour{244, 244, 240})});
  }
  layers.push_back({Coast(scene.horizon, 0.05, 0.55, 0.05, 1.0), Flat(scene.land_far)});
  layers.push_back({Coast(scene.horizon, 0.45, 1.05, 0.09, 2.5), Flat(scene.land)});
  if (scene.volcano) {
    layers.push_back({Polygon({{0.6, scene.horizon},
                               {0.76, scene.horizon - 0.16},
                               {0.8, scene.horizon - 0.16},
                               {0.98, scene.horizon}}),
                      Flat(scene.land)});
  }
  layers.push_back({[scene](double, double y) { return y > scene.horizon; },
                    [scene](double x, double y) {
                      const double depth = (y - scene.horizon) / (0.75 - scene.horizon);
                      Colour sea = Mix(scene.sea_far, scene.sea_near, depth);
                      // Glints of the low waves, longer and fewer near the horizon.
                      const int row = static_cast<int>(y * 400.0);
                      const int run = static_cast<int>(x * (60.0 + 140.0 * depth));
                      return Noise(run, row) > 0.985 ? Mix(sea, Colour{225, 232, 240}, 0.55) : sea;
                    }});
  for (Layer& part : Fighter(0.42, 0.3, 0.2, Colour{34, 48, 78})) layers.push_back(part);
  return layers;
}

Colour Sample(const std::vector<Layer>& layers, double x, double y) {
  Colour colour{0, 0, 0};
  for (const Layer& layer : layers) {
    if (layer.shape(x, y)) colour = layer.paint(x, y);
  }
  return colour;
}

bool WriteJpeg(const std::filesystem::path& path, const std::vector<Layer>& layers) {
  std::vector<unsigned char> pixels;
  pixels.reserve(kWidth * kHeight * 3);
  for (int row = 0; row < kHeight; ++row) {
    for (int column = 0; column < kWidth; ++column) {
      Colour sum{0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Colour c = Sample(layers, (column + (sx + 0.5) / kSamples) / kWidth,
                                  (row + (sy + 0.5) / kSamples) / kWidth);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      for (const double channel : {sum.r, sum.g, sum.b}) {
        pixels.push_back(static_cast<unsigned char>(
            std::clamp(std::lround(channel / (kSamples * kSamples)), 0L, 255L)));
      }
    }
  }
  return WriteRgbJpeg(path, pixels, kWidth, kHeight, 88);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <sample campaign folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path data = argv[1];
  const std::filesystem::path campaign = argv[2];
  const Scene okinawa{{70, 130, 200}, {200, 220, 235}, {40, 95, 140}, {20, 60, 105},
                      {70, 110, 60},  {120, 140, 120}, 0.5,           false};
  const Scene kyushu{{60, 90, 160}, {235, 200, 160}, {50, 80, 120}, {25, 45, 80},
                     {80, 90, 70},  {130, 125, 120}, 0.5,           true};
  const bool written = WriteJpeg(data / "Okinawa45.jpg", Picture(okinawa)) &&
                       WriteJpeg(data / "Kyushu45.jpg", Picture(kyushu)) &&
                       WriteJpeg(campaign / "cimage.jpg", Picture(okinawa));
  if (!written) {
    std::fprintf(stderr, "%s: a picture could not be written\n", argv[0]);
    return 1;
  }
  return 0;
}
