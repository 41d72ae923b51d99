/*
 * Plays a sound file that does not exist and checks that nothing is playing, with stops before and
 * after.
 */
#include "cards/show/CardSound.h"

#include <gtest/gtest.h>

namespace {

TEST(CardSoundTest, AMissingFileOrNoDevicePlaysNothingQuietly)
{
    CCardSound sound;
    sound.stop();
    sound.play("/nonexistent/keldra/sound.wav");
    EXPECT_FALSE(sound.isPlaying());
    sound.stop();
}

} // namespace
