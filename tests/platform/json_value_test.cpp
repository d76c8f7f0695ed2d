#include "support/game_test.h"

namespace quellmoor {
namespace {

TEST(JsonValue, KeepsOrderEscapesAndDigitsAsReceived) {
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
  for (int i = 0; i < 100; ++i) JsonValue::Parse(R"([{"x":"another text that needs a block"}])");
  EXPECT_EQ(kept.Print(), R"({"uid":"a long player id, on the heap"})");
}

}  // namespace
}  // namespace quellmoor
