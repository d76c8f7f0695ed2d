/*
 * Checks the codec's field readers, cipher and Base64 decoder, and the texts for amounts and
 * times. The cipher is compared with the openssl command, which must be installed, and the decoder
 * with Qt, so an error shared by our own encoding and decoding would still show. The readers and
 * texts are held to tables of literal results.
 */
#include <QProcess>
#include <QRandomGenerator>

#include "platform/net/aes.h"
#include "platform/net/base64.h"
#include "support/game_test.h"

namespace quellmoor {
namespace {

// A present but unreadable value gives 0 or false, not the default; the numeric default 9 is in no
// row, so a wrong fallback shows. 3000000000 exceeds the int maximum of 2147483647 and reads as 0
// there, yet fits qint64.
TEST(Readers, DefaultStandsOnlyForAnAbsentField) {
  const struct {
    const char* json;
    const char* text;
    int integer;
    qint64 wide;
    double decimal;
    bool flag;
  } cases[] = {
      {"null", "null", 0, 0, 0, false},
      {R"(" +12 ")", " +12 ", 12, 12, 12, false},
      {"1.5", "1.5", 0, 0, 1.5, false},
      {"1e3", "1e3", 0, 0, 1000, false},
      {R"("1,000")", "1,000", 0, 0, 0, false},
      {R"("inf")", "inf", 0, 0, 0, false},
      {R"("0x10")", "0x10", 0, 0, 0, false},
      {"3000000000", "3000000000", 0, 3'000'000'000, 3e9, false},
      {"9223372036854775808", "9223372036854775808", 0, 0, 0x1p63, false},
      {R"(" TRUE")", " TRUE", 0, 0, 0, true},
      {"1", "1", 1, 1, 1, false},
      {R"("say \"hi\"")", R"(say \"hi\)", 0, 0, 0, false},
      {R"({ "a": 1 })", R"({"a":1})", 0, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    const JsonValue object = JsonValue::Object({{"key", JsonValue::Parse(c.json)}});
    EXPECT_EQ(STRING_ParseAndGetValue(object, "key", "default"), c.text);
    EXPECT_EQ(INT_ParseAndGetValue(object, "key", 9), c.integer);
    EXPECT_EQ(LONG_ParseAndGetValue(object, "key", 9), c.wide);
    EXPECT_EQ(DOUBLE_ParseAndGetValue(object, "key", 9), c.decimal);
    EXPECT_EQ(BOOL_ParseAndGetValue(object, "key", true), c.flag);
  }
  // Looking up a field in a plain number yields a value that can be read further, and the last
  // reader returns its default.
  EXPECT_EQ(INT_ParseAndGetValue(JSONObjectArr_ParseAndGetValue(7, "absent"), "key", 9), 9);
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
  const EncDec cipher{"abcdefghijklmnopqrstuvwxyzABCDEF", "0123456789abcdef"};
  // The first text fills one 16-byte block exactly, so padding adds a whole second block; the
  // other has characters of several bytes.
  for (const QString plain : {"exactly 16 bytes", "é and 🂡, over more than one block"}) {
    QProcess openssl;
    // -K and -iv take raw hex values, so openssl derives no key and adds no salt; -A keeps the
    // Base64 on one line.
    openssl.start("openssl", {"enc", "-aes-256-cbc", "-a", "-A", "-K", cipher.ENCKEY.toHex(), "-iv",
                              cipher.ENCIV.toHex()});
    openssl.write(plain.toUtf8());
    // Signals the end of input; openssl would otherwise wait for more and never finish.
    openssl.closeWriteChannel();
    ASSERT_TRUE(openssl.waitForFinished());
    const QString expected = openssl.readAllStandardOutput().trimmed();
    EXPECT_EQ(cipher.Encrypt(plain), expected);
    EXPECT_EQ(cipher.Decrypt(expected), plain);
  }
  // A leading byte order mark is dropped on decryption.
  EXPECT_EQ(cipher.Decrypt(cipher.Encrypt(QChar(QChar::ByteOrderMark) + QString("{}"))), "{}");
  EXPECT_THROW(cipher.Encrypt({}), std::invalid_argument);
}

TEST(Cipher, ReadsBase64AsQtDoesAndOpensRepliesFromTheirBytes) {
  // The fixed seed gives the same 2000 texts on every run.
  QRandomGenerator random(7);
  QByteArrayList texts{"QUJD", "QUI=", "QUI",       "QQ==",   "QQ=",    "QQ",
                       "Q",    "",     "QUJDRA==x", "QU=D",   "QUJD\n", "QU JD",
                       "Q===", "====", "QUJ=RA==",  "QUJD-_", "QR=="};
  for (int i = 0; i < 2000; ++i) {
    QByteArray text;
    for (int length = random.bounded(10); length > 0; --length)
      text += "QUJab+/=9*"[random.bounded(10)];
    texts << text;
  }
  for (const QByteArray& text : texts) {
    // With this option Qt reports bad input instead of skipping the offending characters.
    const auto qt = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    const std::optional<QByteArray> ours = DecodeBase64(text);
    ASSERT_EQ(ours.has_value(), bool(qt)) << text.toStdString();
    if (ours) {
      EXPECT_EQ(*ours, *qt) << text.toStdString();
    }
  }

  const EncDec cipher{"abcdefghijklmnopqrstuvwxyzABCDEF", "0123456789abcdef"};
  // Enciphers raw bytes directly, because Encrypt takes a QString, which could not carry the
  // damaged UTF-8 below.
  const auto open = [&](const QByteArray& plain) {
    const QString output =
        QString::fromLatin1(aes::Encipher(plain, cipher.ENCKEY, cipher.ENCIV).toBase64());
    return cipher.OpenOutput(JsonValue::Object({{"output", output}}));
  };
  EXPECT_EQ(open("\xef\xbb\xbf{\"a\":1}").Print(), R"({"a":1})");
  // Damaged UTF-8 is read as Qt reads it, not refused.
  EXPECT_EQ(open("{\"a\":\"x\xffy\"}")["a"].Text(), QString("x\uFFFDy"));
  EXPECT_THROW(open("{\"a\":"), JsonError);
}

TEST(Texts, AmountsAndTimes) {
  // The unit follows the unrounded amount: 999999 becomes 1000K, not 1M. The rows also pin how
  // halves round, 1015 to 1.01K but 1235000 to 1.24M.
  for (const auto& [amount, text] :
       std::map<qint64, QString>{{-5000, "-5000"},
                                 {999, "999"},
                                 {1005, "1K"},
                                 {1015, "1.01K"},
                                 {12'345, "12.34K"},
                                 {123'456, "123.46K"},
                                 {999'999, "1000K"},
                                 {1'235'000, "1.24M"},
                                 {2'500'000'000, "2.5B"},
                                 {1'000'000'000'000'000'000, "1000Q"}}) {
    EXPECT_EQ(CoinsFormat_Short(amount), text);
  }
  // The short form follows the default locale's decimal sign; the long form keeps its commas.
  QLocale::setDefault(QLocale(QLocale::German));
  EXPECT_EQ(CoinsFormat_Short(1500), "1,5K");
  EXPECT_EQ(CoinFormat_Long(1'234'567), "1,234,567");
  // The default locale is process-wide, so it is put back for later tests.
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(CoinFormat_Long(-5), "0");
  EXPECT_EQ(CoinFormat_Long(123), "123");

  // A larger unit starts only above its limit: 3601 seconds is 1 hrs, while 3600 is still 60 mins.
  EXPECT_EQ(RemainingTimeText(3601), "1 hrs");
  EXPECT_EQ(RemainingTimeText(3600), "60 mins");
  EXPECT_EQ(RemainingTimeText(60), "60 secs");
}

}  // namespace
}  // namespace quellmoor
