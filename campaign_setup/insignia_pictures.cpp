/*
 * Draws the squadron editor's national insignia as small RGB bitmaps. Each marking is a list of
 * layers, each a shape in the unit square with a colour, painted in order so later layers cover
 * earlier ones. InsigniaPicture slips a plate and its darker edge beneath the marking. It then
 * samples every pixel on a four-by-four grid and averages the samples to smooth the edges. An
 * unknown icon name gives no layers and an empty Bitmap.
 */
#include "campaign_setup/insignia_pictures.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "campaign_setup/point_in_polygon.h"

namespace {

struct Colour {
  unsigned char r, g, b;
};

constexpr Colour kPlate{176, 186, 194};
constexpr Colour kPlateEdge{120, 130, 138};
constexpr Colour kWhite{250, 250, 250};
constexpr Colour kBlack{20, 20, 20};
constexpr Colour kRed{200, 24, 30};
constexpr Colour kBlue{20, 50, 140};
constexpr Colour kLightBlue{40, 100, 190};
constexpr Colour kYellow{250, 205, 20};
constexpr Colour kGreen{0, 135, 70};
constexpr Colour kOrange{245, 130, 20};

// A shape in the unit square, (0, 0) at the top left.
using Shape = std::function<bool(double x, double y)>;

Shape Disc(double radius) {
  return [radius](double x, double y) {
    // The test uses <=, so a point exactly on the circle counts as inside.
    return (x - 0.5) * (x - 0.5) + (y - 0.5) * (y - 0.5) <= radius * radius;
  };
}

Shape Box(double left, double top, double right, double bottom) {
  // Left and top edges are inside and right and bottom edges outside, so two boxes sharing an edge
  // never both claim a point.
  return [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; };
}

// A cross of two bars of the given half width, each reaching `reach` from the centre.
Shape Cross(double half_width, double reach) {
  const Shape across = Box(0.5 - reach, 0.5 - half_width, 0.5 + reach, 0.5 + half_width);
  const Shape down = Box(0.5 - half_width, 0.5 - reach, 0.5 + half_width, 0.5 + reach);
  return [=](double x, double y) { return across(x, y) || down(x, y); };
}

Shape Polygon(std::vector<std::pair<double, double>> corners) {
  return
      [corners = std::move(corners)](double x, double y) { return InsidePolygon(corners, x, y); };
}

// A five-pointed star, one point up, its points on the circle of the given radius.
Shape Star(double radius, double centre_y = 0.5) {
  std::vector<std::pair<double, double>> corners;
  // The ten corners alternate between outer points (even i) and inner notches at 0.382 of the
  // radius, 36 degrees apart. Starting at -pi/2 puts the first point straight up, because y grows
  // downward.
  for (int i = 0; i < 10; ++i) {
    const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    const double r = i % 2 == 0 ? radius : radius * 0.382;
    corners.emplace_back(0.5 + r * std::cos(angle), centre_y + r * std::sin(angle));
  }
  return Polygon(std::move(corners));
}

struct Layer {
  Shape shape;
  Colour colour;
};

// Roundels, from the outer ring in.
std::vector<Layer> Rings(std::initializer_list<Colour> colours) {
  std::vector<Layer> layers;
  // The rings shrink by equal steps; with three colours the discs have radii 0.42, 0.28 and 0.14.
  // Each disc is drawn over the previous one, so only its outer band shows.
  const double step = 0.42 / static_cast<double>(colours.size());
  double radius = 0.42;
  for (const Colour colour : colours) {
    layers.push_back({Disc(radius), colour});
    radius -= step;
  }
  return layers;
}

std::vector<Layer> Marking(std::string_view icon) {
  if (icon == "RedStar") {
    return {{Star(0.45), kWhite}, {Star(0.36), kRed}};
  }
  if (icon == "IronCross") {
    return {{Cross(0.15, 0.42), kWhite}, {Cross(0.08, 0.36), kBlack}};
  }
  if (icon == "FiIcon") return Rings({kWhite, kLightBlue, kWhite});
  if (icon == "RoIcon") return Rings({kBlue, kYellow, kRed});
  if (icon == "SkIcon") {
    return {{Cross(0.15, 0.42), kWhite}, {Cross(0.09, 0.36), kBlue}, {Disc(0.1), kRed}};
  }
  if (icon == "HuIcon") {
    return {{Box(0.12, 0.12, 0.88, 0.88), kBlack}, {Cross(0.06, 0.3), kWhite}};
  }
  if (icon == "Iticon") return Rings({kGreen, kWhite, kRed});
  if (icon == "JaIcon") return {{Disc(0.42), kWhite}, {Disc(0.35), kRed}};
  if (icon == "USAAFIcon") {
    return {{Box(0.04, 0.4, 0.96, 0.62), kBlue},
            {Box(0.06, 0.43, 0.94, 0.59), kWhite},
            {Disc(0.3), kBlue},
            {Star(0.28), kWhite}};
  }
  if (icon == "RAFIcon") return Rings({kBlue, kWhite, kRed});
  if (icon == "RAAFIcon") return Rings({kBlue, kWhite});
  if (icon == "DuIcon") {
    return {{Polygon({{0.5, 0.08}, {0.94, 0.86}, {0.06, 0.86}}), kBlack},
            {Polygon({{0.5, 0.2}, {0.84, 0.8}, {0.16, 0.8}}), kOrange}};
  }
  if (icon == "FRIcon") return Rings({kRed, kWhite, kBlue});
  if (icon == "plicon") {
    return {{Box(0.12, 0.12, 0.88, 0.88), kBlack},
            {Box(0.15, 0.15, 0.5, 0.5), kRed},
            {Box(0.5, 0.15, 0.85, 0.5), kWhite},
            {Box(0.15, 0.5, 0.5, 0.85), kWhite},
            {Box(0.5, 0.5, 0.85, 0.85), kRed}};
  }
  return {};
}

}  // namespace

Bitmap InsigniaPicture(std::string_view icon) {
  std::vector<Layer> layers = Marking(icon);
  // The function returns before the plate is added, so an unknown name gives an empty picture
  // rather than a bare plate.
  if (layers.empty()) return Bitmap{};
  // The edge box fills the square and the plate sits 0.03 inside it, leaving a thin border. Both
  // go first so the marking paints over them.
  layers.insert(layers.begin(),
                {{Box(0.0, 0.0, 1.0, 1.0), kPlateEdge}, {Box(0.03, 0.03, 0.97, 0.97), kPlate}});
  Bitmap picture;
  picture.width = kInsigniaSize;
  picture.height = kInsigniaSize;
  picture.rgb.reserve(static_cast<size_t>(kInsigniaSize) * kInsigniaSize * 3);
  // Four by four samples a pixel: the edges are smooth at this small size.
  constexpr int kSamples = 4;
  for (int row = 0; row < kInsigniaSize; ++row) {
    for (int column = 0; column < kInsigniaSize; ++column) {
      int sum[3] = {0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // The sub-samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel. For column 0 and sx 0, x =
          // 0.125 / 48 ≈ 0.0026.
          const double x = (column + (sx + 0.5) / kSamples) / kInsigniaSize;
          const double y = (row + (sy + 0.5) / kSamples) / kInsigniaSize;
          Colour colour = kPlate;
          for (const Layer& layer : layers) {
            if (layer.shape(x, y)) colour = layer.colour;
          }
          sum[0] += colour.r;
          sum[1] += colour.g;
          sum[2] += colour.b;
        }
      }
      for (const int channel : sum) {
        // The sum of 16 samples is divided by 16 with truncation, giving 0 to 255. Bytes go row by
        // row from the top, three per pixel in r, g, b order.
        picture.rgb.push_back(static_cast<unsigned char>(channel / (kSamples * kSamples)));
      }
    }
  }
  return picture;
}
