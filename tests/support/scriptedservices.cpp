/*
 * Implements the scripted services: each box and prompt is recorded with the answer it got,
 * answers come from queues the test fills beforehand, and a question or prompt with no queued
 * answer is logged in unexpected instead of failing. Draws use scripted fractions first and then a
 * fixed-seed generator, so every run gives the same sequence. Fetches are only logged and answered
 * from their queue.
 */
#include "scriptedservices.h"

#include "common/folderprobe.h"

#include <utility>

ScriptedServices::ScriptedServices(const QString &programFolder, const QString &driveC)
    : m_programFolder(programFolder), m_driveC(driveC)
{}

MsgResult ScriptedServices::messageBox(const QString &text, const QString &title, MsgIcon icon,
                                       MsgButtons buttons)
{
    MsgResult answer = MsgResult::Ok;
    // An OK-only box takes nothing from the queue. An unscripted question answers No for Yes/No
    // and Cancel for any other set of buttons.
    if (buttons != MsgButtons::Ok) {
        if (answers.isEmpty()) {
            unexpected << QStringLiteral("question: ") + text;
            answer = buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
        } else {
            answer = answers.dequeue();
        }
    }
    boxes.append(Box{text, title, icon, buttons, answer});
    // std::exchange empties duringNextBox before calling it, so it runs once, and a box it opens
    // does not run it again.
    if (duringNextBox)
        std::exchange(duringNextBox, {})();
    return answer;
}

QString ScriptedServices::prompt(const QString &text, const QString &title, const QString &proposed)
{
    if (duringPrompt)
        duringPrompt();
    QString answer;
    if (promptAnswers.isEmpty())
        unexpected << QStringLiteral("prompt: ") + text;
    else
        answer = promptAnswers.dequeue();
    prompts.append(Prompt{text, title, proposed, answer});
    return answer;
}

void ScriptedServices::randomize()
{
    ++randomizeCalls;
}

double ScriptedServices::rnd()
{
    ++rndCalls;
    if (!draws.isEmpty())
        return draws.dequeue();
    return std::generate_canonical<double, 53>(m_fallback);
}

void ScriptedServices::programEnd()
{
    ++programEnds;
}

QString ScriptedServices::fetchText(const QString &url)
{
    fetches << url;
    // An unscripted fetch answers "66", which the header gives as the game's own version.
    return fetchAnswers.isEmpty() ? QStringLiteral("66") : fetchAnswers.dequeue();
}

std::optional<bool> ScriptedServices::folderAnswer(const QString &folder)
{
    if (silentFolders.contains(folder))
        return std::nullopt;
    return folderReadable(folder);
}

QStringList ScriptedServices::boxTexts() const
{
    QStringList texts;
    for (const Box &box : boxes)
        texts << box.text;
    return texts;
}
