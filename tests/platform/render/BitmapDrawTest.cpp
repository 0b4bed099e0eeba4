// BitmapData::draw and PNG output.
#include <gtest/gtest.h>

#include <cairo.h>

#include <fstream>

#include "RenderTestUtil.h"
#include "platform/core/Stage.h"

using namespace platform;
using namespace rtest;

TEST(BitmapDraw, DrawsTheSourceInItsOwnSpaceMappedByTheMatrix) {
  auto bmp = std::make_shared<BitmapData>(40, 40, true, 0x00000000);
  auto src = rectSprite(0, 0, 10, 10, 0xFF0000);
  // The source's own transform and alpha are ignored: it is drawn as it stands in itself.
  src->setX(100), src->setY(100), src->setScaleX(3), src->setAlpha(0.2), src->setVisible(false);
  // Covers x 10 to 15 and y 0 to 5 of the source. Unlike the source's own transform, a child's
  // position does count.
  auto child = rectSprite(0, 0, 5, 5, 0x00FF00);
  child->setX(10);
  src->addChild(child);
  Matrix m;
  // Scaling first sends a point p to 2p + 5, so the red square lands on 5 to 25 and the child on
  // 25 to 35 across, 5 to 15 down. Translating first would give 2p + 10.
  m.scale(2, 2);
  m.translate(5, 5);
  bmp->draw(*src, m);
  EXPECT_EQ(bmp->getPixel32(5, 5), 0xFFFF0000u);
  EXPECT_EQ(bmp->getPixel32(24, 24), 0xFFFF0000u);
  EXPECT_EQ(bmp->getPixel32(26, 6), 0xFF00FF00u);   // the child keeps its place
  EXPECT_EQ(bmp->getPixel32(4, 4), 0u);             // outside stays clear
  EXPECT_EQ(bmp->getPixel32(36, 36), 0u);
  // Over existing pixels, clipped to the bitmap.
  auto big = rectSprite(-100, -100, 1000, 1000, 0x0000FF, 0.5);
  uint64_t before = bmp->version();
  bmp->draw(*big);
  EXPECT_GT(bmp->version(), before);
  // Half blue over opaque red gives about 7F red and 80 blue, fully opaque.
  EXPECT_TRUE(near(bmp->getPixel32(5, 5), 0xFF7F0080, 2));
  // This pixel was clear, so it takes the source's alpha of 80 while blue reads as a full FF:
  // getPixel32 returns colour not multiplied by alpha.
  EXPECT_TRUE(near(bmp->getPixel32(36, 36), 0x800000FF, 2));
}

TEST(BitmapDraw, OpaqueBitmapsStayOpaque) {
  auto bmp = std::make_shared<BitmapData>(10, 10, false, 0xFF000000);
  auto src = rectSprite(0, 0, 5, 10, 0xFFFFFF, 0.5);
  bmp->draw(*src);
  // Half white over black is mid grey, and alpha must stay FF instead of taking on the source's
  // 0.5.
  EXPECT_TRUE(near(bmp->getPixel32(2, 5), 0xFF808080, 2));
  EXPECT_EQ(bmp->getPixel32(8, 5), 0xFF000000u);
}

TEST(BitmapDraw, DrawingABitmapIntoItselfReadsTheOldPixels) {
  // Left half red, right half clear; draw itself shifted right by 10.
  auto bmp = std::make_shared<BitmapData>(40, 10, true, 0x00000000);
  bmp->fillRect({0, 0, 20, 10}, 0xFFFF0000);
  auto self = make<Bitmap>(bmp);
  // draw() ignores the transform of the sprite it is given, so the shift by 10 has to sit on a
  // child of a holder.
  auto holder = make<Sprite>();
  holder->addChild(self);
  self->setX(10);
  bmp->draw(*holder);
  // Reading while writing would smear the red all the way across.
  EXPECT_EQ(bmp->getPixel32(5, 5), 0xFFFF0000u);
  EXPECT_EQ(bmp->getPixel32(25, 5), 0xFFFF0000u);
  // Maps back to x = 25, which was clear before the draw but is red after it.
  EXPECT_EQ(bmp->getPixel32(35, 5), 0u);
  // The same through a Graphics bitmap item, scaled.
  auto shape = make<Shape>();
  shape->graphics.drawBitmap(bmp, {0, 0, 20, 5}, false);
  bmp->draw(*shape);
  // The 40 by 10 bitmap is halved into the box, so this pixel reads from about x = 31, which is
  // clear, and the red already there stays. The next one lies below the 5 high box and is not
  // touched.
  EXPECT_EQ(bmp->getPixel32(15, 2), 0xFFFF0000u);
  EXPECT_EQ(bmp->getPixel32(18, 7), 0xFFFF0000u);
}

TEST(BitmapDraw, SmoothingAppliesToScaledBitmaps) {
  auto cells = std::make_shared<BitmapData>(2, 1, false, 0xFF000000);
  cells->setPixel32(1, 0, 0xFFFFFFFF);
  // The Bitmap's own smoothing is off, so any blending in soft comes from draw's last argument.
  auto src = make<Bitmap>(cells, false);
  Matrix m;
  m.scale(20, 20);
  BitmapData hard(40, 20, false, 0xFF0000FF), soft(40, 20, false, 0xFF0000FF);
  hard.draw(*src, m, false);
  soft.draw(*src, m, true);
  EXPECT_EQ(hard.getPixel32(18, 10), 0xFF000000u);
  EXPECT_EQ(hard.getPixel32(21, 10), 0xFFFFFFFFu);
  // The cells meet at x = 20. Beside that edge a smoothed pixel is a grey well away from both
  // black and white, and for a grey the red channel gives the brightness.
  int g = red(soft.getPixel32(19, 10));
  EXPECT_GT(g, 30);
  EXPECT_LT(g, 225);
}

namespace {
// Reads a PNG back through cairo as premultiplied pixels.
std::vector<uint32_t> readPNG(const std::string& path, int& w, int& h) {
  // On failure cairo returns a surface in an error state, not null, so the status check and the
  // destroy below work either way.
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  std::vector<uint32_t> px;
  // A failed read reports size 0 by 0, so the callers' size asserts stop them before they index
  // the empty vector.
  w = h = 0;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    w = cairo_image_surface_get_width(s);
    h = cairo_image_surface_get_height(s);
    // The stride is in bytes and may be more than w * 4, so rows are found by byte offset before
    // the cast to pixels.
    int stride = cairo_image_surface_get_stride(s);
    // Cairo requires a flush before its pixels are read directly.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px.push_back(reinterpret_cast<uint32_t*>(data + y * stride)[x]);
  }
  cairo_surface_destroy(s);
  return px;
}
}  // namespace

TEST(PngOutput, FramesAndBitmapsReadBackTheSame) {
  Stage stage;
  stage.resize(64, 48);
  stage.addChild(rectSprite(8, 8, 16, 16, 0xFF8000));
  auto ghost = rectSprite(30, 8, 16, 16, 0x00FF00, 0.5);
  stage.addChild(ghost);
  std::string stagePath = outPath("render_stage.png");
  ASSERT_TRUE(saveStagePNG(stage, stagePath, 0xFF102030));
  int w, h;
  auto px = readPNG(stagePath, w, h);
  ASSERT_EQ(w, 64);
  ASSERT_EQ(h, 48);
  // A separate renderer draws the same stage with the same background, as the reference for the
  // saved file.
  Renderer r(64, 48);
  r.render(stage, 0xFF102030);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) ASSERT_EQ(px[y * w + x], r.pixels()[y * w + x]) << x << "," << y;

  // A transparent bitmap keeps its alpha.
  BitmapData bmp(5, 3, true, 0x80FF0000);
  bmp.setPixel32(4, 2, 0xFF00FF00);
  std::string bmpPath = outPath("render_bitmap.png");
  ASSERT_TRUE(bmp.savePNG(bmpPath));
  auto bpx = readPNG(bmpPath, w, h);
  ASSERT_EQ(w, 5);
  ASSERT_EQ(h, 3);
  // PNG stores colour not multiplied by alpha, so a half transparent pixel may be off by one after
  // the conversion there and back.
  EXPECT_TRUE(near(bpx[0], bmp.pixels()[0], 1));
  // Index 14 is pixel (4, 2): 2 * 5 + 4. At full alpha the conversion loses nothing, so it must
  // match exactly.
  EXPECT_EQ(bpx[14], 0xFF00FF00u);
}

TEST(PngOutput, UnwritableOrEmptyFailsWithoutCrashing) {
  Renderer r(4, 4);
  // Renders first, so the failure below comes from the missing directory and not from the lack of
  // a frame.
  r.render(*make<Sprite>());
  EXPECT_FALSE(r.savePNG("/nonexistent-dir/x/frame.png"));
  BitmapData empty(0, 0);
  EXPECT_FALSE(empty.savePNG(outPath("render_empty.png")));
  empty.draw(*rectSprite(0, 0, 5, 5));  // nothing to draw into, nothing happens
  EXPECT_EQ(empty.width(), 0);
}
