/*
 * Checks ReadSettingsFile on real files in a temporary folder: how it resolves the authority file
 * and what its errors reveal. The tests start from `valid` and change one thing, and Read writes
 * the result out before loading it.
 */
#include "app/settings_file.h"

#include "support/game_test.h"

namespace quellmoor {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class SettingsFileTest : public testing::Test {
 protected:
  BuildSettings Read(const QString& content) const {
    QFile file(folder.filePath("settings.json"));
    file.open(QFile::WriteOnly);
    file.write(content.toUtf8());
    // Closing flushes the text, so the reader finds the whole file.
    file.close();
    return ReadSettingsFile(file.fileName());
  }

  QTemporaryDir folder;
  const JsonValue valid = Json(R"({'serverType':'DEV','devUrl':'https://a','prodUrl':'https://b',
      'encKey':'0123456789abcdef0123456789abcdef','encIv':'0123456789abcdef','token':'t',
      'probeUrl':'https://c','caFile':'ca.pem','isDebugOn':true})");
};

TEST_F(SettingsFileTest, AuthorityFileIsFoundBesideTheSettings) {
  EXPECT_THROW(Read(valid.Print()), std::runtime_error);
  // Opening for writing creates an empty file; its existence alone turns the failure above into
  // success.
  QFile(folder.filePath("ca.pem")).open(QFile::WriteOnly);
  const BuildSettings settings = Read(valid.Print());
  EXPECT_EQ(settings.caFile, folder.filePath("ca.pem"));
  EXPECT_TRUE(settings.isDebugOn);
}

TEST_F(SettingsFileTest, FaultNamesTheSettingButNeverItsValue) {
  for (const char* key : {"serverType", "devUrl", "encKey", "encIv", "probeUrl", "isDebugOn"}) {
    // A fresh copy each round keeps the fault to one key.
    JsonValue faulty = valid;
    faulty.Set(key, "http://secret");
    EXPECT_THAT([&] { Read(faulty.Print()); }, testing::ThrowsMessage<std::runtime_error>(AllOf(
                                                   HasSubstr(key), Not(HasSubstr("secret")))));
  }
  // Unparsable text must not be quoted in the error either.
  EXPECT_THAT([&] { Read("{\"token\": secret"); },
              testing::ThrowsMessage<std::runtime_error>(Not(HasSubstr("secret"))));
  EXPECT_THROW(ReadSettingsFile(folder.filePath("missing")), std::runtime_error);
}

}  // namespace
}  // namespace quellmoor
