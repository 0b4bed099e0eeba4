/*
 * Builds small PNG and JPEG pictures in memory, tries ImageDecoder on them directly, then gives
 * such bytes to ImageLoader through the loopback server, a string or a file. The decoder tests are
 * plain calls that return a bitmap or an error text. Most loader tests go through run, which
 * starts a load, checks that nothing is reported inside the call and runs frames until an outcome
 * comes. cstdio stands before jpeglib.h because that header uses FILE without declaring it.
 */
#include <cstdio>
#include <jpeglib.h>

#include <filesystem>
#include <fstream>

#include "WebTestSupport.h"
#include "support/PngBytes.h"
#include "platform/core/DisplayObject.h"
#include "platform/web/ImageDecoder.h"
#include "platform/web/ImageLoader.h"

using namespace platform;
using testsupport::Reply;
using testsupport::runFramesUntil;

namespace {

// A w x h PNG: opaque red left half, half-transparent blue right half.
std::string makePng(int w, int h) {
  std::vector<uint8_t> rgba(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
      // The integer half decides the split: at width 8 columns 0 to 3 are red and 4 to 7 blue,
      // while at width 3 only column 0 is red.
      if (x < w / 2) p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
      else p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 128;
    }
  auto out = testsupport::pngFromRgba(w, h, rgba);
  // EXPECT and not ASSERT, since a fatal assertion can only be used in a function that returns
  // void.
  EXPECT_FALSE(out.empty());
  return out;
}

// A w x h JPEG of one flat colour.
std::string makeJpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  // The error manager has to be in place before jpeg_create_compress, which may already report
  // through it, and it must live as long as c.
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  // A null buffer with size 0 makes jpeg_mem_dest allocate the output itself, which leaves the
  // free to this function.
  unsigned char* buf = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &buf, &size);
  c.image_width = JDIMENSION(w);
  c.image_height = JDIMENSION(h);
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  // Defaults are chosen from in_color_space, so the input format has to be set before this call
  // and the quality after it.
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 95, TRUE);
  jpeg_start_compress(&c, TRUE);
  std::vector<uint8_t> row(size_t(w) * 3);
  for (int x = 0; x < w; ++x) row[x * 3] = r, row[x * 3 + 1] = g, row[x * 3 + 2] = b;
  // The library moves next_scanline on with each row written. The same row buffer serves for the
  // whole picture, as the colour is flat.
  while (c.next_scanline < c.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  // buf and size are final only after jpeg_finish_compress, and the copy must be made before the
  // buffer is freed.
  std::string out(reinterpret_cast<char*>(buf), size);
  jpeg_destroy_compress(&c);
  std::free(buf);
  return out;
}

// Compares the four 8-bit channels one by one, since JPEG does not keep colours exactly. With tol
// 4, 0xFF14C85A and 0xFF16C85A match (0x14 and 0x16 differ by 2), but 0xFF1AC85A does not.
bool near(uint32_t a, uint32_t b, int tol) {
  for (int s = 0; s < 32; s += 8)
    if (std::abs(int((a >> s) & 255) - int((b >> s) & 255)) > tol) return false;
  return true;
}

}  // namespace

TEST(ImageDecoder, DecodesPngAndJpegToPremultipliedPixels) {
  std::string error;
  auto png = ImageDecoder::decode(makePng(8, 4), error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(png->width(), 8);
  EXPECT_EQ(png->height(), 4);
  EXPECT_TRUE(png->transparent());
  EXPECT_EQ(png->pixels()[0], 0xFFFF0000u);
  // Stored premultiplied (blue 255 at alpha 128 becomes 128), read back straight.
  EXPECT_EQ(png->pixels()[7], 0x80000080u);
  // Reading back divides the alpha out again: stored blue 128 * 255 / 128 gives 255, and alpha
  // stays 0x80.
  EXPECT_EQ(png->getPixel32(7, 3), 0x800000FFu);

  auto jpg = ImageDecoder::decode(makeJpeg(16, 8, 20, 200, 90), error);
  ASSERT_TRUE(jpg) << error;
  EXPECT_EQ(jpg->width(), 16);
  EXPECT_EQ(jpg->height(), 8);
  EXPECT_FALSE(jpg->transparent());
  // The colour 20, 200, 90 is 14, C8, 5A in hex, behind a full alpha of FF.
  EXPECT_TRUE(near(jpg->getPixel32(5, 5), 0xFF14C85Au, 4)) << std::hex << jpg->getPixel32(5, 5);
}

TEST(ImageDecoder, RefusesWhatIsNotAPictureOrTooLarge) {
  std::string png = makePng(64, 32), jpg = makeJpeg(64, 32, 1, 2, 3);
  // The pictures are 64 x 32, which is 2048 pixels. wide is one short on the side, many one short
  // on the pixel count (2047), and fits equals both, so a picture exactly at its caps must pass.
  ImageDecoder::Limits wide{63, 1 << 20}, many{1000, 64 * 32 - 1}, fits{64, 64 * 32};
  struct Case {
    const char* what;
    std::string bytes;
    ImageDecoder::Limits limits;
    bool ok;
  } cases[] = {
      {"png within caps", png, fits, true},
      {"jpeg within caps", jpg, fits, true},
      {"png too wide", png, wide, false},
      {"jpeg too wide", jpg, wide, false},
      {"png too many pixels", png, many, false},
      {"jpeg too many pixels", jpg, many, false},
      {"empty", "", fits, false},
      {"text", "<html>not a picture</html>", fits, false},
      {"gif", "GIF89a\x01\x00\x01\x00", fits, false},
      {"truncated png", png.substr(0, png.size() / 2), fits, false},
      {"png header only", png.substr(0, 8), fits, false},
      {"jpeg header only", jpg.substr(0, 3), fits, false},
  };
  for (auto& c : cases) {
    std::string error;
    auto bmp = ImageDecoder::decode(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), error, c.limits);
    EXPECT_EQ(bmp != nullptr, c.ok) << c.what << ": " << error;
    EXPECT_EQ(error.empty(), c.ok) << c.what;
  }
}

class ImageLoaderTest : public WebFixture {
 protected:
  Recorded run(const std::function<void(ImageLoader&)>& start) {
    loader = make<ImageLoader>();
    Recorded r;
    r.watch(*loader, {Event::COMPLETE, ErrorEvent::IO_ERROR, ErrorEvent::SECURITY_ERROR});
    start(*loader);
    EXPECT_FALSE(r.any()) << "an outcome came inside the call";
    EXPECT_TRUE(runFramesUntil([&] { return r.any(); }));
    return r;
  }
  // Kept after run returns so that a test can look at the bitmap. The next run replaces it.
  std::shared_ptr<ImageLoader> loader;
};

TEST_F(ImageLoaderTest, LoadsPicturesFromTheServerAndRefusesOtherReplies) {
  server.route("/icon.png", Reply(200, makePng(10, 6), "image/png"));
  server.route("/photo.jpg", Reply(200, makeJpeg(12, 9, 200, 10, 10), "image/jpeg"));
  server.route("/page", Reply(200, "<html></html>", "text/html"));
  server.route("/gone.png", Reply(404, "missing"));
  server.route("/away", Reply::redirect("file:///etc/passwd"));
  struct Case {
    const char* path;
    const char* outcome;
    int w, h;
  } cases[] = {
      {"/icon.png", Event::COMPLETE, 10, 6},
      {"/photo.jpg", Event::COMPLETE, 12, 9},
      {"/page", ErrorEvent::IO_ERROR, 0, 0},
      {"/gone.png", ErrorEvent::IO_ERROR, 0, 0},
      {"/away", ErrorEvent::SECURITY_ERROR, 0, 0},
  };
  for (auto& c : cases) {
    Recorded r = run([&](ImageLoader& l) { l.load(server.url(c.path)); });
    // Compares the whole list, so a second outcome next to the expected one fails as well.
    EXPECT_EQ(r.types, std::vector<std::string>{c.outcome}) << c.path;
    // A width of 0 marks the rows that must end without a picture.
    if (c.w) {
      ASSERT_TRUE(loader->bitmapData()) << c.path;
      EXPECT_EQ(loader->bitmapData()->width(), c.w);
      EXPECT_EQ(loader->bitmapData()->height(), c.h);
      ASSERT_TRUE(loader->content());
      EXPECT_EQ(loader->content()->bitmapData, loader->bitmapData());
      EXPECT_EQ(loader->content()->getBounds(nullptr).width, c.w);
    } else {
      EXPECT_FALSE(loader->bitmapData()) << c.path;
    }
  }
}

TEST_F(ImageLoaderTest, PixelCapsApplyToLoadedPictures) {
  // The picture below is 101 wide, one over this cap, yet has only 202 pixels, so its side is what
  // gets it refused.
  Settings::instance().set("imageMaxSide", 100);
  server.route("/huge.png", Reply(200, makePng(101, 2), "image/png"));
  Recorded r = run([&](ImageLoader& l) { l.load(server.url("/huge.png")); });
  EXPECT_EQ(r.last(), ErrorEvent::IO_ERROR);
  EXPECT_NE(r.text.find("size cap"), std::string::npos) << r.text;
  EXPECT_TRUE(traced("[ImageLoader]"));
}

TEST_F(ImageLoaderTest, LoadsBytesAndPackagedFiles) {
  Recorded bytes = run([&](ImageLoader& l) { l.loadBytes(makePng(3, 3)); });
  EXPECT_EQ(bytes.last(), Event::COMPLETE);
  Recorded junk = run([&](ImageLoader& l) { l.loadBytes("junk"); });
  EXPECT_EQ(junk.last(), ErrorEvent::IO_ERROR);

  // The process id keeps test runs that go on at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("web-images-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto file = dir / "pic.jpg";
  // The temporary stream is destroyed at the end of this statement, so the file is flushed and
  // closed before loadFile reads it.
  std::ofstream(file, std::ios::binary) << makeJpeg(5, 4, 9, 9, 9);
  Recorded ok = run([&](ImageLoader& l) { l.loadFile(file.string()); });
  EXPECT_EQ(ok.last(), Event::COMPLETE);
  EXPECT_EQ(loader->bitmapData()->width(), 5);
  Recorded missing = run([&](ImageLoader& l) { l.loadFile((dir / "none.png").string()); });
  EXPECT_EQ(missing.last(), ErrorEvent::IO_ERROR);
  std::filesystem::remove_all(dir);
}

TEST_F(ImageLoaderTest, CloseDropsThePendingOutcome) {
  auto l = make<ImageLoader>();
  Recorded r;
  r.watch(*l, {Event::COMPLETE, ErrorEvent::IO_ERROR});
  l->loadBytes(makePng(2, 2));
  // No frame has run since loadBytes, so the outcome cannot have been delivered yet. The frames
  // that follow give it the chance to turn up wrongly.
  l->close();
  testsupport::runFrames(3);
  EXPECT_FALSE(r.any());
}
