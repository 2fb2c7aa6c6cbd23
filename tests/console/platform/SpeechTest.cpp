// What a screen reader hears of one action, on every platform: each text on
// one line, the texts of the action joined, nothing for nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/platform/Speech.h"

namespace rk {
namespace {

using ::testing::ElementsAre;

TEST(HeardText, LineBreaksReadAsOneSpaceAndNoneAtTheEnds) {
  struct Case {
    const char* text;
    const char* heard;
  };
  // A run of carriage returns and line feeds, in whatever order, becomes one space, and a run at
  // either end disappears, so a text of breaks alone is heard as nothing. Ordinary spaces are not
  // merged: the two between A and B stay.
  const Case cases[] = {
      {"", ""},
      {"選択", "選択"},
      {"A\r\nB", "A B"},
      {"A\rB", "A B"},
      {"A\nB", "A B"},
      {"A\r\n\r\nB", "A B"},
      {"A\n\rB", "A B"},
      {"A\r\n", "A"},
      {"\r\nA", "A"},
      {"\r\n\n\r", ""},
      {"A  B", "A  B"},
      {"エンジン正常\r\nジャイロ正常\r\n射撃修正＋2", "エンジン正常 ジャイロ正常 射撃修正＋2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToUtf8(HeardText(FromUtf8(c.text))), c.heard);
  }
}

// A speech that keeps what it delivers, and can stop listening.
class KeptSpeech final : public Speech {
 public:
  std::vector<std::string> delivered;
  int began = 0;
  bool listening = true;

 protected:
  bool Listening() const override { return listening; }
  void Began() override { ++began; }
  void Deliver(const Text& text) override { delivered.push_back(ToUtf8(text)); }
};

TEST(Speech, AnActionsTextsAreJoinedAndDeliveredOnceWhenItEnds) {
  KeptSpeech speech;
  speech.Say(FromUtf8("再選択"));
  // Neither this empty text nor the breaks after it may add a separator: the joined result has one
  // space between its two real texts.
  speech.Say(FromUtf8(""));
  speech.Say(FromUtf8("\r\n"));
  speech.Say(FromUtf8("エンジン正常\r\n"));
  EXPECT_THAT(speech.delivered, ElementsAre()) << "nothing before the action ends";
  speech.EndOfAction();
  // The first end has already emptied the gathered text, so this one must neither deliver nor
  // count as begun; otherwise began would reach 3.
  speech.EndOfAction();
  speech.Say(FromUtf8("2：致命的命中"));
  speech.EndOfAction();
  EXPECT_THAT(speech.delivered, ElementsAre("再選択 エンジン正常", "2：致命的命中"));
  EXPECT_EQ(speech.began, 2) << "once for each action that made anything heard";
}

TEST(Speech, NothingIsGatheredWhileNoScreenReaderListens) {
  KeptSpeech speech;
  speech.listening = false;
  speech.Say(FromUtf8("選択"));
  // Listening resumes before the action ends, so an empty delivery shows that Say itself dropped
  // the text.
  speech.listening = true;
  speech.EndOfAction();
  EXPECT_THAT(speech.delivered, ElementsAre());
  EXPECT_EQ(speech.began, 0);
}

TEST(LinePlace, CountsTheListsLinesAndTheLineFromOne) {
  // The total comes first and the line second, already counted from one by the caller.
  EXPECT_EQ(ToUtf8(LinePlace(12, 2)), "12 行中 2 行目");
  EXPECT_EQ(ToUtf8(LinePlace(833333, 833333)), "833333 行中 833333 行目");
}

}  // namespace
}  // namespace rk
