/*
 * Holds the JSON value type to strict parsing, exact printing and independent copies. The tests
 * parse a text, read or change parts of it and compare the outcome; malformed texts must end in a
 * JsonError.
 */
#include "support/game_test.h"

namespace quellmoor {
namespace {

TEST(JsonValue, KeepsOrderEscapesAndDigitsAsReceived) {
  // A double would overflow at 1e400 and lose digits of the long integer, so numbers have to be
  // kept as text. Just the blanks between tokens go.
  const JsonValue json = JsonValue::Parse(
      R"( { "z" : "\u00e9\/\ud83d\n" , "a" : [1.50, -0, 1e400, 123456789012345678901234567890,
            true , null, {}] } )");
  EXPECT_EQ(
      json.Print(),
      R"({"z":"\u00e9\/\ud83d\n","a":[1.50,-0,1e400,123456789012345678901234567890,true,null,{}]})");
  EXPECT_EQ(json["z"].Text().left(2), "é/");
  EXPECT_EQ(JsonValue::Parse("\"top\""), JsonValue("top"));
}

TEST(JsonValue, RejectsWhatIsNotExactlyOneValue) {
  // The last text is well formed and fails on its depth alone: 5000 nested arrays could exhaust
  // the stack of a recursive parser.
  for (const QByteArray& text : QByteArrayList{
           "",         "{",         "1,2",     "1],[2",
           "[1]]",     "{}x",       "[1,]",    "{\"a\"}",
           "{\"a\":}", "tru",       "01",      "1.",
           "-",        "[\"a\":1]", "\"\\x\"", "\"\\u12\"",
           "\"\xff\"", "\"a\nb\"",  "[1 2]",   QByteArray(5000, '[') + QByteArray(5000, ']')}) {
    EXPECT_THROW(JsonValue::Parse(text), JsonError) << text.left(20).toStdString();
  }
}

TEST(JsonValue, AnyTextSurvivesPrintingAndCopiesAreIndependent) {
  const QString text = "\"\\\t\x01é🂡";
  const JsonValue original = JsonValue::Object({{"text", text}});
  JsonValue copy = original;
  copy.Set("text", 1);
  EXPECT_EQ(JsonValue::Parse(original.Print().toUtf8())["text"].Text(), text);
  EXPECT_THROW(copy.At(0), JsonError);
}

TEST(JsonValue, APartOfAParsedTextOutlivesTheRestAndChangesAlone) {
  JsonValue kept;
  {
    const JsonValue whole =
        JsonValue::Parse(R"({"seats":[{"uid":"a long player id, on the heap"}]})");
    kept = whole["seats"].At(0);
    JsonValue changed = kept;
    changed.Set("uid", "b");
    EXPECT_EQ(whole["seats"].At(0)["uid"].Text(), "a long player id, on the heap");
  }
  // These parses are likely to reuse freed memory, so a part that still pointed into the dropped
  // document would read other text.
  for (int i = 0; i < 100; ++i) JsonValue::Parse(R"([{"x":"another text that needs a block"}])");
  EXPECT_EQ(kept.Print(), R"({"uid":"a long player id, on the heap"})");

  // The key handed in is the value's own, in a document that the change lets go of.
  JsonValue alone = JsonValue::Parse(R"({"a key longer than any short string":null})");
  alone.Set(alone.Fields()[0].first, 2);
  EXPECT_EQ(alone.Print(), R"({"a key longer than any short string":2})");
}

TEST(JsonValue, FindsAnEscapeWhereverItStands) {
  for (int at = 0; at < 20; ++at) {
    const std::string before(at, 'k');
    const JsonValue object = JsonValue::Parse(QByteArray::fromStdString(
        "{\"" + before + "\\u0041" + before + "\":\"" + before + "\\n\"}"));
    ASSERT_EQ(object.Count(), 1) << at;
    EXPECT_EQ(object.Fields()[0].first, before + "A" + before) << at;
    EXPECT_EQ(object.Fields()[0].second.Utf8(), QByteArray::fromStdString(before + "\n")) << at;
    EXPECT_THROW(JsonValue::Parse(QByteArray::fromStdString("\"" + before + "\\x\"")), JsonError)
        << at;
  }
}

}  // namespace
}  // namespace quellmoor
