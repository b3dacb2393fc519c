#pragma once

// Message types of tasks, NPC dialogues and questions (modules 0x27, 0x36).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType RequestNPCMissionList = 0x2700;
inline constexpr MessageType RequestNPCMissionListReply = 0x2701;
inline constexpr MessageType GetSelfTaskList = 0x270D;
inline constexpr MessageType GetDailyTaskList = 0x2720;
inline constexpr MessageType GetDailyTaskListReply = 0x2721;
inline constexpr MessageType DailyTaskDetail = 0x2722;
inline constexpr MessageType DailyTaskDetailReply = 0x2723;
inline constexpr MessageType DailyTaskAccept = 0x2724;
inline constexpr MessageType DailyTaskAcceptReply = 0x2725;
inline constexpr MessageType DailyTaskAbandon = 0x2726;
inline constexpr MessageType DailyTaskAbandonReply = 0x2727;
inline constexpr MessageType DailyTaskQuickFinish = 0x2728;
inline constexpr MessageType DailyTaskQuickFinishReply = 0x2729;
inline constexpr MessageType DailyTaskSetCartoonState = 0x272C;
inline constexpr MessageType DailyTaskSetCartoonStateReply = 0x272D;
inline constexpr MessageType RequestChangePro = 0x2731;
inline constexpr MessageType RequestChangeProReply = 0x2732;

inline constexpr MessageType GetQuestions = 0x3600;
inline constexpr MessageType GetQuestionsReply = 0x3601;
inline constexpr MessageType SubmitAnswers = 0x3602;
inline constexpr MessageType SubmitAnswersReply = 0x3603;
inline constexpr MessageType GetQuestionTopic = 0x3604;
inline constexpr MessageType GetQuestionTopicReply = 0x3605;
inline constexpr MessageType GetNpcDialog = 0x3606;
inline constexpr MessageType GetNpcDialogReply = 0x3607;

} // namespace quivane::msg
