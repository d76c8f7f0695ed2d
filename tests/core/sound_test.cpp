/*
 * Plays and stops sounds with the switches on and then off, and compares what the audio device
 * received.
 */
#include "support/game_test.h"

namespace quellmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using SoundTest = GameTest;

TEST_F(SoundTest, SoundsObeyTheirSwitches) {
  Sounds().PlayMusic();
  Sounds().PlayMusic();
  Sounds().Play();
  Stored().SetInt(Constants::SOUNDS, 0);
  Stored().SetInt(Constants::MUSIC, 0);
  Sounds().Play("deal");
  // Stopping must work with music switched off. Names are case-sensitive, so "Click" below is not
  // found.
  Sounds().Stop("bg_2");
  Sounds().PlayMusic();
  EXPECT_THAT(audio->played, ElementsAre("bg_2", "click"));
  EXPECT_THAT(audio->playing, Not(Contains("bg_2")));
  Sounds().Stop("Click");
  EXPECT_THAT(TakeWarnings(), ElementsAre("Sound not found"));
}

}  // namespace
}  // namespace quellmoor
