#include <gtest/gtest.h>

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
  std::string deep(100000, '[');
  std::string error;
  EXPECT_FALSE(Json::parse(deep, &error));
  EXPECT_NE(error.find("nesting"), std::string::npos) << error;
  // Brackets inside strings do not count.
  std::string inString = "[\"" + std::string(2000, '[') + "\"]";
  EXPECT_TRUE(Json::parse(inString));
  std::string fine = std::string(Json::MAX_DEPTH, '[') + std::string(Json::MAX_DEPTH, ']');
  EXPECT_TRUE(Json::parse(fine));
}

TEST(Json, StringifyRoundTripsAndSurvivesBadUtf8) {
  Value v = {{"a", 1}, {"b", {true, nullptr, "x"}}};
  EXPECT_EQ(*Json::parse(Json::stringify(v)), v);
  EXPECT_NO_THROW(Json::stringify(Value("bad \xff byte")));
}
