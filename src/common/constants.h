#pragma once

#include <QtGlobal>

// Counts and clock values shared by the question bank and the exercise windows.
namespace Trainer {

inline constexpr int MaxQuestionNumber = 50;
inline constexpr int SetCount = 8;
inline constexpr int SetSize = 40;
inline constexpr int TopicQuestionCount = 36;
inline constexpr int DemoQuestionCount = 5;
inline constexpr int ChapterCount = 8;

inline constexpr int ExamMinutes = 50;
// One clock minute of the exam lasts 63 seconds, as in the real exam client.
inline constexpr int ClockTickMs = 63'000;
inline constexpr int AlarmMinute = 5;
// The dark blue of a filled cell of the time bar.
inline constexpr quint32 TimeBarColor = 0x00C00000;
inline constexpr int SplashDelayMs = 3'000;

inline constexpr double ScorePerViewed = 2.5;

} // namespace Trainer
