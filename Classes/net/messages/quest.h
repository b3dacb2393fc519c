/*
 * Names the numbers that identify task, NPC dialogue and question messages. The high byte is the
 * module and the low byte the message in it: 0x2724 is message 0x24 of module 0x27. Where a
 * request has a reply constant, the reply is the request plus one. The four groups are not in
 * numeric order, so compare a new number with all of them.
 */
#pragma once

// Message types of tasks, NPC dialogues and questions (modules 0x27, 0x36).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType RequestNPCMissionList = 0x2700;
inline constexpr MessageType RequestNPCMissionListReply = 0x2701;
// No reply is named for this one: 0x270E has no constant here, and 0x270F is already
// `MissionDetail`.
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
// 0x272A, 0x272B and 0x272C are neighbours but three separate messages, so adjacency alone does
// not make a pair.
inline constexpr MessageType DailyTaskStage = 0x272B;
inline constexpr MessageType DailyTaskSetCartoonState = 0x272C;
inline constexpr MessageType DailyTaskSetCartoonStateReply = 0x272D;
// The request is odd and its reply even here, so parity does not tell a request from a reply.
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

inline constexpr MessageType AcceptMission = 0x2702;
inline constexpr MessageType AcceptMissionReply = 0x2703;
inline constexpr MessageType AbandonMission = 0x2704;
inline constexpr MessageType AbandonMissionReply = 0x2705;
inline constexpr MessageType FinishMission = 0x2706;
inline constexpr MessageType FinishMissionReply = 0x2707;
inline constexpr MessageType OfferedMissionDetail = 0x2708;
inline constexpr MessageType OfferedMissionDetailReply = 0x2709;
// The reply is still the request plus one; in hexadecimal 0x270F + 1 carries to 0x2710.
inline constexpr MessageType MissionDetail = 0x270F;
inline constexpr MessageType MissionDetailReply = 0x2710;
inline constexpr MessageType OfferedMissionSeries = 0x2719;
inline constexpr MessageType TaskList = 0x271A;
inline constexpr MessageType TaskListReply = 0x271B;
inline constexpr MessageType MissionsChanged = 0x271C;

inline constexpr MessageType MissionCompleted = 0x272A;
inline constexpr MessageType ChangeProfession = 0x2730;

} // namespace quivane::msg
