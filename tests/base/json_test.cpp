/*
 * Checks how MyJsonObject parses, prints, converts, builds and merges JSON. Parsing is lenient,
 * and unreadable text becomes null instead of an exception, while the typed getters are strict and
 * throw FormatError when a value does not fit the requested type.
 */
#include "base/json.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Json, PrintsWhatItParsed) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so whole numbers must be kept as
  // integers. Repeated keys are kept, and 100,000 nested brackets must give null without
  // exhausting the stack.
  const std::pair<std::string, std::string> kCases[] = {
      {R"({"a":[1,2.5,-3e2],"b":{"c":"x[y,\"\n"},"a":null})",
       R"({"a":[1,2.5,-300],"b":{"c":"x[y,\"\n"},"a":null})"},
      {" { \"a\" : [ TRUE , false ] } trailing", R"({"a":[true,false]})"},
      {"[9007199254740993,12.0]", "[9007199254740993,12]"},
      {R"({"a":Null,"b":nan,"c":1})", R"({"a":null,"b":null,"c":1})"},
      {"[]", ""},
      {"{}", "null"},
      {"", "null"},
      {"<html>", "null"},
      {R"({"a":1,"b":"cut)", "null"},
      {R"({"a":"\)", "null"},
      {"{:}", "null"},
      {"[1}", "null"},
      {std::string(100'000, '[') + std::string(100'000, ']'), "null"},
  };
  for (const auto& [text, printed] : kCases)
    EXPECT_EQ(MyJsonObject{text}.print(), printed) << text.substr(0, 60);
}

TEST(Json, GettersLookThroughQuotesAndRejectOtherKinds) {
  const MyJsonObject tree{
      R"({"n":7,"q":" +12","whole":12.0,"half":12.5,"big":9007199254740993,"nil":null,)"
      R"("none":[],"yes":"True","t":"a\"b\\\"c\/d\ne","day":"2026\/03\/05 09:07:03","n":8})"};
  EXPECT_EQ(tree.GetFieldInt("n"), 7);
  EXPECT_EQ(tree.GetFieldInt("q"), 12);
  EXPECT_EQ(tree.GetFieldInt("whole"), 12);
  // An empty array reads as 0, not as the default 4 that an absent key gives.
  EXPECT_EQ(tree.GetFieldInt("none", 4), 0);
  EXPECT_EQ(tree.GetFieldInt("absent", 4), 4);
  EXPECT_EQ(tree.GetFieldLong("big"), 9007199254740993);
  EXPECT_EQ(tree.GetFieldFloat("half"), 12.5f);
  EXPECT_TRUE(tree.GetFieldBool("yes"));
  EXPECT_EQ(tree.GetFieldString("nil"), "null");
  // Only quotes are unescaped here; GetFieldUrl() also turns \/ into / and GetFieldLines() turns
  // \n into a line break.
  EXPECT_EQ(tree.GetFieldString("t"), R"(a"b\\"c\/d\ne)");
  EXPECT_EQ(tree.GetFieldUrl("t"), R"(a"b\\"c/d\ne)");
  EXPECT_EQ(tree.GetFieldLines("t"), "a\"b\\\\\"c\\/d\ne");
  EXPECT_EQ(tree.GetFieldDate("day").ToString(), "2026-03-05 09:07:03");
  for (const char* key : {"half", "big", "nil", "yes", "t"})
    EXPECT_THROW(tree.GetFieldInt(key), FormatError) << key;
  EXPECT_THROW(tree.GetFieldBool("n"), FormatError);
  EXPECT_THROW(tree.GetFieldDate("absent"), FormatError);
  // Lookups that find nothing give a null value, so they can be chained.
  EXPECT_EQ(tree["none"][3]["deeper"][-1].type, MyJsonObject::NULL_VALUE);
}

TEST(Json, BuildsAndMerges) {
  MyJsonObject tree;
  tree.AddField("n", 16'777'217);
  tree.AddField("text", "true");
  tree.AddField("inner", MyJsonObject{R"({"a":1,"b":2})"});
  EXPECT_EQ(tree.print(), R"({"n":16777217,"text":"true","inner":{"a":1,"b":2}})");
  // Objects merge key by key, while other values are removed and appended: a goes from 1 to 3 and
  // moves behind b.
  tree.Merge(MyJsonObject{R"({"inner":{"a":3},"n":false,"list":[1]})"});
  EXPECT_EQ(tree.Copy().print(), R"({"text":"true","inner":{"b":2,"a":3},"n":false,"list":[1]})");
  EXPECT_EQ(tree.ToDictionary(),
            (OrderedMap<std::string, std::string>{{"text", "true"}, {"n", "False"}}));
}

}  // namespace
}  // namespace base
