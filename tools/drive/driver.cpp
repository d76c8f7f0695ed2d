/*
 * Turns lines on standard input into actions on the running client and prints a JSON line for
 * each. Bytes gather in `unread_`, `RunCommands` takes whole lines off it, `Run` carries one out
 * and `Answer` prints the result. A "wait" sets `waiting_`, which holds back later lines until the
 * callback in `AnswerAfter` clears it and calls `RunCommands` again. Answers therefore come in the
 * order of the commands.
 */
#include "drive/driver.h"

#include <unistd.h>

#include <QCoreApplication>

#include <cstdio>

#include "core/codec/bx_utility.h"

namespace quellmoor {
namespace {

void Answer(bool ok, const JsonValue& fields) {
  JsonValue answer = JsonValue::Object({{"ok", ok}});
  for (const auto& [key, value] : fields.Fields()) answer.Set(key, value);
  std::puts(qUtf8Printable(answer.Print()));
  // Output to a pipe is held in a buffer, so without the flush a caller waiting for this answer
  // would not see it.
  std::fflush(stdout);
}

}  // namespace

Driver::Driver(Client& client, QSize windowSize, double speed)
    : client_(client),
      windowSize_(windowSize),
      speed_(speed),
      input_(STDIN_FILENO, QSocketNotifier::Read) {
  connect(&input_, &QSocketNotifier::activated, this, &Driver::ReadInput);
}

void Driver::ReadInput() {
  char chunk[4096];
  if (const ssize_t count = read(STDIN_FILENO, chunk, sizeof chunk); count > 0) {
    // A read may end inside a line or a UTF-8 character, so the bytes stay raw until their line is
    // complete.
    unread_.append(chunk, count);
  } else {
    // The added newline completes a last line that lacks one. The notifier goes off because a
    // descriptor at its end stays readable and would fire without pause.
    unread_.append('\n');
    inputEnded_ = true;
    input_.setEnabled(false);
  }
  RunCommands();
}

void Driver::RunCommands() {
  while (!waiting_ && unread_.contains('\n')) {
    const qsizetype end = unread_.indexOf('\n');
    const QString line = QString::fromUtf8(unread_.left(end)).trimmed();
    unread_.remove(0, end + 1);
    if (line.isEmpty()) continue;
    try {
      if (const std::optional<JsonValue> fields = Run(line)) Answer(true, *fields);
    } catch (const std::exception& error) {
      Answer(false, JsonValue::Object({{"error", error.what()}}));
    }
  }
  // With a wait pending, the exit is left to the `RunCommands` call that follows its answer.
  if (inputEnded_ && !waiting_) QCoreApplication::exit(0);
}

// For "type Name two words", `name` is "Name" and `value` is "two words".
std::optional<JsonValue> Driver::Run(const QString& line) {
  const QString command = line.section(' ', 0, 0);
  const QString argument = line.section(' ', 1);
  const QString name = argument.section(' ', 0, 0);
  const QString value = argument.section(' ', 1);

  if (command != "set" && !pump_) {
    client_.Launch(windowSize_);
    pump_.emplace(client_.GetEngine(), speed_);
  }

  if (command == "look") return inspector_.Look();
  if (command == "read") return JsonValue::Object({{"matches", inspector_.Read(name)}});
  if (command == "count") return JsonValue::Object({{"objects", inspector_.CountObjects()}});
  if (command == "wait") {
    AnswerAfter(ParseDouble(argument));
    return std::nullopt;
  }

  if (command == "tap") {
    inspector_.Tap(name);
  } else if (command == "type") {
    inspector_.Type(name, value);
  } else if (command == "slide") {
    inspector_.Slide(name, ParseDouble(value));
  } else if (command == "key") {
    inspector_.PressKey(name);
  } else if (command == "reveal") {
    inspector_.Reveal(name);
  } else if (command == "shot") {
    inspector_.Screenshot(argument);
  } else if (command == "set" && !name.isEmpty()) {
    Stored().SetString(name, value);
    if (name == Localisation::kLanguageKey) Localisation::instance().SetLanguage(value);
  } else {
    throw std::runtime_error("unknown command " + command.toStdString());
  }
  return JsonValue();
}

Routine Driver::AnswerAfter(double seconds) {
  waiting_ = true;
  co_await RealSeconds(seconds);
  // Queued, so that the next command does not run in the middle of a frame.
  QTimer::singleShot(0, this, [this] {
    // Cleared before `RunCommands`, whose loop does not run while it is set.
    waiting_ = false;
    Answer(true, {});
    RunCommands();
  });
}

}  // namespace quellmoor
