/*
 * Checks the JSON helpers: parsing with an optional error message, writing, typed lookups with a
 * fallback, and reading files under a size cap. Failures are expected as an empty result plus a
 * message, not as exceptions, and most checks look for a telling part of that message. The limits
 * on depth and size are tested both at the border and beyond it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/web/Json.h"

using platform::Json;
using platform::Value;

TEST(Json, ParsesRepliesAndGivesTheParserMessageOnFailure) {
  auto v = Json::parse(R"({"results":[{"version":"1.2.0"}],"n":3,"s":"中文"})");
  ASSERT_TRUE(v);
  EXPECT_EQ((*v)["results"][0]["version"], "1.2.0");
  EXPECT_EQ((*v)["s"], "中文");

  for (const char* bad : {"", "{", "{\"a\":}", "nul", "[1,2", "{\"a\":1} trailing", "\xff"}) {
    std::string error;
    EXPECT_FALSE(Json::parse(bad, &error)) << bad;
    EXPECT_NE(error.find("parse error"), std::string::npos) << bad << ": " << error;
  }
  EXPECT_FALSE(Json::parse("{"));  // the message is optional
}

TEST(Json, RefusesNestingTooDeepWithoutCrashing) {
  // Far deeper than a parser that calls itself for each bracket could count on having stack for,
  // so the depth has to be refused before that.
  std::string deep(100000, '[');
  std::string error;
  EXPECT_FALSE(Json::parse(deep, &error));
  EXPECT_NE(error.find("nesting"), std::string::npos) << error;
  // Brackets inside strings do not count.
  std::string inString = "[\"" + std::string(2000, '[') + "\"]";
  EXPECT_TRUE(Json::parse(inString));
  // Nesting of exactly MAX_DEPTH still parses; the limit is inclusive.
  std::string fine = std::string(Json::MAX_DEPTH, '[') + std::string(Json::MAX_DEPTH, ']');
  EXPECT_TRUE(Json::parse(fine));
}

TEST(Json, StringifyRoundTripsAndSurvivesBadUtf8) {
  Value v = {{"a", 1}, {"b", {true, nullptr, "x"}}};
  EXPECT_EQ(*Json::parse(Json::stringify(v)), v);
  // The byte 0xFF cannot occur in UTF-8, yet writing such a string must not throw.
  EXPECT_NO_THROW(Json::stringify(Value("bad \xff byte")));
}

TEST(Json, AccessorsGiveTheFallbackForAnythingButTheRightType) {
  auto v = *Json::parse(R"({"w": "1280", "h": 720, "f": 2.5, "big": 1e300, "neg": -3, "huge": 18446744073709551615,
                            "list": [1], "obj": {"a": 1}, "yes": true, "s": "x"})");
  // The digits in "w" are a string, and strings are not converted, so the fallback comes back.
  EXPECT_EQ(Json::num(v, "w", -1), -1);
  EXPECT_EQ(Json::num(v, "h"), 720);
  EXPECT_EQ(Json::integer(v, "h"), 720);
  // An integer lookup does not round or clamp: 2.5 has a fraction, and 1e300 and
  // 18446744073709551615 (2^64 - 1) exceed a signed 64-bit integer, so these three give 7.
  EXPECT_EQ(Json::integer(v, "f", 7), 7);
  EXPECT_EQ(Json::integer(v, "big", 7), 7);
  EXPECT_EQ(Json::integer(v, "huge", 7), 7);
  EXPECT_EQ(Json::integer(v, "neg"), -3);
  EXPECT_EQ(Json::str(v, "h", "d"), "d");
  EXPECT_EQ(Json::str(v, "s"), "x");
  EXPECT_FALSE(Json::boolean(v, "s"));
  EXPECT_TRUE(Json::boolean(v, "yes"));
  EXPECT_EQ(Json::array(v, "obj"), Value::array());
  EXPECT_EQ(Json::array(v, "list"), Value::array({1}));
  EXPECT_EQ(Json::object(v, "list"), Value::object());
  // Lookups on text, a number, an array or null give the fallback too, so callers need not check
  // first that a reply is an object.
  for (const Value& notObject : {Value("text"), Value(3), Value::array({1}), Value()}) {
    EXPECT_EQ(Json::num(notObject, "w", 4), 4);
    EXPECT_EQ(Json::str(notObject, "w", "z"), "z");
    EXPECT_TRUE(Json::array(notObject, "w").empty());
  }
}

TEST(Json, DocumentsOverTheSizeCapAndSpecialFilesAreRefused) {
  std::string error;
  // The text is 7 bytes long: a cap of 6 refuses it and a cap of 7 lets it through.
  EXPECT_FALSE(Json::parse("[1,2,3]", &error, 6));
  EXPECT_NE(error.find("larger than 6 bytes"), std::string::npos) << error;
  EXPECT_TRUE(Json::parse("[1,2,3]", nullptr, 7));

  std::string text;
  // This device has no end, so reading until end of file would not finish; the file type has to be
  // checked first.
  EXPECT_FALSE(Json::readFile("/dev/zero", text, error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_FALSE(Json::readFile("/", text, error));
  EXPECT_FALSE(Json::readFile("/no/such/file", text, error));
  std::string path = ::testing::TempDir() + "/json-cap-test.json";
  { std::ofstream(path) << "[" << std::string(100, ' ') << "]"; }
  // The file holds two brackets and 100 spaces, 102 bytes, which is exactly the second cap.
  EXPECT_FALSE(Json::parseFile(path, &error, 50));
  EXPECT_TRUE(Json::parseFile(path, &error, 102)) << error;
  std::remove(path.c_str());
}
