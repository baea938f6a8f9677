#pragma once
// The conversational assistant window: a belief set built at every activation from the text
// of its Beliefs tab and the facts about named cases of every open data window, with tabs
// for the dialogue, the beliefs, the conjectures mined from the facts, the lexicon and the
// log of the collection. The engine's texts end lines with CR; the fields show them as lines.
#include "data/AppServices.h"
#include "windowkit/AnchoredLayout.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class DataSource;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace Assistant {
class Equations;
}

class QuorvaleWindow final : public QWidget, public DocumentWindow {
    Q_OBJECT
public:
    explicit QuorvaleWindow(QWidget* parent = nullptr);
    ~QuorvaleWindow() override;

    // Tests reach the controls and state through Access, which they define.
    struct Access;

    QSize sizeHint() const override { return layout_.Designed(); }

    // Empties the log and rebuilds the belief set.
    void Event_Activate() override;
    bool MenuAction(Command command) override;
    void EnableMenuItems(Enabler& enable) override;

    void SetBeliefs();
    void TabPanel1_Change(int tab);
    void SupportMenu_Change(int position);
    void AddLog(const std::string& text);
    void CollectAllData();
    // A sentence ended by Return: a question ("?" or ".") is spoken and answered, any
    // other sentence asserted; the exchange replaces the Dialogue output. Always false.
    bool InputField_KeyDown(const QString& key);
    // The answer to a question without its final mark.
    std::string AnswerQuestion(const std::string& question);
    void SpeakText(const std::string& text);
    // The answer by the first sentence template that fits, or "I don't understand.".
    std::string Process(const std::string& sentence);
    std::string TellMeAbout(const std::string& name);
    // The fact table's rules on the clipboard as theory text.
    void CopyData();
    // A statement weighed, and when accepted added, completed and written back into the
    // Beliefs text; the answer.
    std::string Assert(const std::string& sentence);
    // A statement added and completed without weighing it.
    std::string AssertSentence(const std::string& sentence);
    // The data windows open in the frame, in the frame's order.
    std::vector<const DataSource*> OpenDataWindows() const;

    // The tab, the least support of a conjecture and the beliefs as their text stands (the
    // belief set is built from them at the next activation, the conjectures with it).
    QJsonObject Choices() const override;
    QStringList TakeChoices(const QJsonObject& choices) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPlainTextEdit* MakeField();
    void ShowPage(int tab);
    // After an accepted statement: says a stopped completion, rewrites the Beliefs text.
    void BeliefsChanged();
    // Says "Possibly unbounded" when the last completion stopped on a bound; the activation
    // that closing the message box may bring is ignored.
    void SayIfStopped();

    // Unset until the first activation; replaced by a new belief set at every activation.
    std::unique_ptr<Assistant::Equations> BasicBeliefs;

    QTabWidget* TabPanel1;
    QLineEdit* InputField;
    QPlainTextEdit* OutputField;
    QPlainTextEdit* BasicBeliefsField;
    QPlainTextEdit* ConjectureField;
    QLabel* StaticText1;
    QComboBox* SupportMenu;
    QPlainTextEdit* LexiconField;
    QPlainTextEdit* LogField;
    QPlainTextEdit* TemplatesField;

    AnchoredLayout layout_;
    // The controls of each tab page, shown while that page is chosen.
    std::vector<std::vector<QWidget*>> pages_;
    bool inOwnMessage_ = false;
};

namespace AssistantText {
// An engine text, lines ended by CR (or LF, or CR-LF), as lines of a field.
QString Shown(const std::string& text);
// A field's text for the engine, lines ended by CR.
std::string Read(const QString& text);
} // namespace AssistantText
