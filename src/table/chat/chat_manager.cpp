/*
 * Runs the chat panel and the phrase and emote buttons inside it. `Awake` makes the buttons, and a
 * tap on one finds its panel and passes its key to `Say`. Typed text is filtered by
 * `CheckForValidString` before it takes the same way. `Say` sends both kinds as one request and
 * closes the panel.
 */
#include "table/chat/chat_manager.h"

#include "core/game_manager.h"
#include "table/chat/chat_listner.h"
#include "table/chat/emote_listner.h"

namespace quellmoor {
namespace {

bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

// Buttons hold no pointer to the panel, so they must be placed somewhere beneath it.
ChatManager& PanelAbove(const QQuickItem* button) { return *Ref(FindAbove<ChatManager>(button)); }

}  // namespace

void ChatManager::Awake() {
  Hide();
  // Buttons are made just for an empty parent, so existing ones are neither doubled nor replaced.
  if (phraseParent->childItems().isEmpty()) {
    for (const QString& key : Registry().chatList) {
      Ref(FindIn<ChatListner>(Instantiate(chatPhraseTemplate.get(), phraseParent)))->SetKey(key);
    }
  }
  if (emoteParent->childItems().isEmpty()) {
    for (const Emotes* emote : Game().emotes) {
      const Ref button(FindIn<EmoteListner>(Instantiate(emoteButtonTemplate.get(), emoteParent)));
      button->chat_key = emote->key;
      button->iconImg->SetSprite(emote->icon);
    }
  }
}

void ChatManager::OnUIClick(const QString& action) {
  Sounds().Play();
  if (action == "open") Show();
  if (action == "close") Hide();
  if (action == "chatmsg") OnChatBtnPressed();
}

void ChatManager::OnValueChanged() {
  const QString text = inputField->Text();
  const QString valid = CheckForValidString(text);
  // Writing back only a changed text keeps valid input untouched and avoids setting off this
  // handler again without need.
  if (valid != text) inputField->SetText(valid);
}

void ChatManager::OnChatBtnPressed() {
  const QString text = inputField->Text();
  if (IsBlank(text)) return;
  Say(CheckForValidString(text));
  inputField->SetText({});
}

void ChatManager::Say(const QString& msg) {
  Network().EmitData("say", JsonValue::Object({{"msg", msg}}));
  Hide();
}

void ChatListner::SetKey(const QString& key) {
  chat_key = key;
  chatText->SetText(GetLocalisedString(key));
}

void ChatListner::OnUIClick(const QString&) {
  Sounds().Play();
  // The visible text decides whether the phrase can be sent, though what is sent is the key.
  if (!chatText || IsBlank(chatText->Text())) return;
  PanelAbove(this).Say(chat_key);
}

void EmoteListner::OnUIClick(const QString&) {
  Sounds().Play();
  PanelAbove(this).Say(chat_key);
}

}  // namespace quellmoor
