#ifndef SHELL_QUITPATH_H
#define SHELL_QUITPATH_H

class RunningState;

// The widget-free steps of quitting, in the order the title bar runs them.
namespace quit_path {

enum class Question {
    None,           // quit at once
    UnsavedCutout,  // an unsaved cut-out: ask before it is lost
    StillRunning,   // a tool is busy or holds an unsaved result
};

// Which question comes before quitting.
Question questionFor(const RunningState &state);

// Whether the manual service is offered once the user agreed to leave an
// unsaved cut-out. manualServiceTicked: the user ticked the offer away.
bool offersManualService(const RunningState &state, bool manualServiceTicked);

// Lets the video exports unlock their lock files, stops the program's own
// children, the exports' ffmpeg first among them (waiting at most waitMsecs), deletes the files still listed
// as temporary and shuts the image library's cloud interface down.
void releaseWork(int waitMsecs);

// Removes the cache folder with all it contains.
void removeCache();

// How long quitting waits for the children to end by themselves before it
// kills them: their work is thrown away (the exports' ffmpeg is killed at
// once), and a program asked to end must be gone within moments.
constexpr int kChildrenWaitMsecs = 500;

} // namespace quit_path

#endif // SHELL_QUITPATH_H
