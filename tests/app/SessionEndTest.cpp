// The desktop ending the session (logging out) asks what Quit asks: every data window with
// unsaved edits, front to back; a Cancel keeps every window and cancels the logout. Without
// leave to ask, nothing unsaved closes.
#include "AppHarness.h"
#include "common/DataWindowAccess.h"

#include "app/SessionRequest.h"
#include "model/SheetModel.h"

namespace {

// What a session manager hears from the program.
class RecordingSession final : public SessionRequest {
public:
    explicit RecordingSession(bool interaction) : interaction_(interaction) {}
    bool AllowsInteraction() override { return interaction_; }
    void Cancel() override { ++Cancelled; }
    void Release() override { ++Released; }
    int Cancelled = 0;
    int Released = 0;

private:
    bool interaction_;
};

} // namespace

using SessionEnd = AppHarness;

TEST_F(SessionEnd, AsksAboutUnsavedWindowsAsQuitDoesAndCancelsTheLogoutOnCancel)
{
    struct Case {
        const char* what;
        bool interaction;
        Platform::SaveAnswer answer;
        std::vector<std::string> questions;
        int cancelled;
        int released;
        int documentsLeft;
        QByteArray saved; // the edited file afterwards
    };
    const std::vector<std::string> asked{"Save changes to edited.txt?"};
    const Case cases[] = {
        {"Cancel", true, Platform::SaveAnswer::Cancel, asked, 1, 1, 2, "H\n150\n160\n"},
        {"Don't Save", true, Platform::SaveAnswer::DontSave, asked, 0, 1, 0, "H\n150\n160\n"},
        {"Save", true, Platform::SaveAnswer::Save, asked, 0, 1, 0, "H\n155\n160\n"},
        {"no leave to ask", false, Platform::SaveAnswer::DontSave, {}, 0, 0, 2, "H\n150\n160\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenFile(QStringLiteral("plain.txt"), "X\n1\n");
        const QString path = OpenFile(QStringLiteral("edited.txt"), "H\n150\n160\n");
        QPointer<DataWindow> edited = Front();
        ASSERT_NE(edited, nullptr);
        DataWindow::Access{*edited}.Edit(0, 0, QStringLiteral("155"));
        messages.Questions.clear();
        messages.Answer = c.answer;
        RecordingSession session(c.interaction);
        app.Event_EndSession(session);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(messages.Questions, c.questions);
        EXPECT_EQ(session.Cancelled, c.cancelled);
        EXPECT_EQ(session.Released, c.released);
        EXPECT_EQ(Documents(), c.documentsLeft);
        EXPECT_EQ(TestFiles::Bytes(path), c.saved);
        if (c.documentsLeft > 0) {
            // What stays is as it was: the edit, unsaved, and no answer held for a later close.
            ASSERT_FALSE(edited.isNull());
            EXPECT_EQ(edited->Model().Sheet()->Cell(0, 0), QStringLiteral("155"));
            EXPECT_TRUE(edited->HasUnsavedEdits());
            messages.Questions.clear();
            messages.Answer = Platform::SaveAnswer::Cancel;
            edited->CloseWindow();
            EXPECT_EQ(messages.Questions, asked);
            messages.Answer = Platform::SaveAnswer::DontSave;
            frame.Area()->closeAllSubWindows();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(Documents(), 0);
    }
}
