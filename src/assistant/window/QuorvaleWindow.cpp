/*
 * Runs a window in which typed sentences are answered from, or added to, a set of equations and
 * mined facts. An activation throws the old set away and builds a new one from the Beliefs text
 * and the open data windows, so that text is what carries beliefs from one activation to the next.
 * Return in the input line leads to AnswerQuestion or Assert; a question without a sign goes
 * through the sentence templates, which may themselves assert, describe or reduce. An accepted
 * statement is written back into the Beliefs text.
 */
#include "assistant/window/QuorvaleWindow.h"

#include "assistant/Equations.h"
#include "assistant/MetaRoutines.h"
#include "assistant/WordRoutines.h"
#include "assistant/window/Assertions.h"
#include "assistant/window/Description.h"
#include "assistant/window/Templates.h"
#include "numerics/TextEquality.h"
#include "assistant/window/FactCollection.h"
#include "data/DataSource.h"
#include "platform/Platform.h"
#include "platform/Speech.h"
#include "windowkit/WindowChoices.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// The tab pages, in their order, with their captions.
enum class Tab { Dialogue, Beliefs, Conjectures, Lexicon, Log };
// Indexed by the numeric value of Tab, as pages_ is, so the order of the three must agree.
constexpr const char* TabCaptions[] = {"Dialogue", "Beliefs", "Conjectures", "Lexicon", "Log"};
constexpr std::array<WindowChoices::Named<Tab>, 5> kTabNames{{
    {Tab::Dialogue, "Dialogue"},
    {Tab::Beliefs, "Beliefs"},
    {Tab::Conjectures, "Conjectures"},
    {Tab::Lexicon, "Lexicon"},
    {Tab::Log, "Log"},
}};
// The least support a conjecture may be asked for: the support popup offers 1 to this.
constexpr int kMostSupport = 5;

void SetFieldText(QPlainTextEdit* field, const std::string& text) { field->setPlainText(AssistantText::Shown(text)); }

} // namespace

namespace AssistantText {

QString Shown(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    // CR-LF goes first: with the single CR replaced before it, one line end would become two and
    // show as an empty line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

std::string Read(const QString& text)
{
    QString read = text;
    read.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    read.replace(u'\n', u'\r');
    return read.toStdString();
}

} // namespace AssistantText

QuorvaleWindow::QuorvaleWindow(QWidget* parent) : QWidget(parent), layout_(QSize(450, 300))
{
    setObjectName(QStringLiteral("QuorvaleWindow"));
    setWindowTitle(QStringLiteral("Quorvale"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(400, 300);
    setMaximumSize(32000, 32000);
    resize(layout_.Designed());

    const int all = AnchoredLayout::Left | AnchoredLayout::Top | AnchoredLayout::Right | AnchoredLayout::Bottom;
    TabPanel1 = new QTabWidget(this);
    // The pages are empty widgets. The real controls are children of the window laid over the tab
    // panel, which is why they are raised above it and shown or hidden by ShowPage.
    for (const char* caption : TabCaptions) TabPanel1->addTab(new QWidget(), QString::fromLatin1(caption));
    layout_.Place(TabPanel1, QRect(20, 14, 410, 266), all);

    InputField = new QLineEdit(this);
    InputField->setObjectName(QStringLiteral("InputField"));
    layout_.Place(InputField, QRect(43, 56, 364, 22), AnchoredLayout::Left | AnchoredLayout::Top | AnchoredLayout::Right);
    OutputField = MakeField();
    layout_.Place(OutputField, QRect(43, 90, 364, 176), all);
    BasicBeliefsField = MakeField();
    layout_.Place(BasicBeliefsField, QRect(43, 56, 364, 210), all);
    ConjectureField = MakeField();
    layout_.Place(ConjectureField, QRect(43, 56, 364, 175), all);
    StaticText1 = new QLabel(QStringLiteral("Support:"), this);
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout_.Place(StaticText1, QRect(43, 243, 69, 20), AnchoredLayout::Left | AnchoredLayout::Bottom);
    SupportMenu = new QComboBox(this);
    // The least support of a conjecture, 1 to 5: the item at position i offers i + 1.
    for (int support = 1; support <= kMostSupport; ++support) SupportMenu->addItem(QString::number(support));
    SupportMenu->setCurrentIndex(0);
    layout_.Place(SupportMenu, QRect(124, 243, 80, 20), AnchoredLayout::Left | AnchoredLayout::Bottom);
    LexiconField = MakeField();
    layout_.Place(LexiconField, QRect(43, 56, 364, 210), all);
    LogField = MakeField();
    layout_.Place(LogField, QRect(43, 56, 364, 210), all);
    TemplatesField = MakeField();
    // Not in pages_, so ShowPage leaves it hidden; its text is the template table that Process
    // reads for each sentence.
    layout_.Place(TemplatesField, QRect(75, 49, 267, 224), 0);
    TemplatesField->hide();
    SetFieldText(TemplatesField, Templates::Initial());

    // In the order of Tab.
    pages_ = {{InputField, OutputField},
              {BasicBeliefsField},
              {ConjectureField, StaticText1, SupportMenu},
              {LexiconField},
              {LogField}};
    for (const auto& page : pages_)
        for (QWidget* control : page) control->raise();
    setTabOrder(InputField, OutputField);
    setTabOrder(OutputField, BasicBeliefsField);
    setTabOrder(BasicBeliefsField, LexiconField);
    setTabOrder(LexiconField, LogField);
    setTabOrder(LogField, ConjectureField);
    setTabOrder(ConjectureField, SupportMenu);
    TabPanel1->setCurrentIndex(static_cast<int>(Tab::Dialogue));
    ShowPage(static_cast<int>(Tab::Dialogue));
    layout_.Apply(size());

    // Bound after the initial choices, so that they raise no event.
    connect(TabPanel1, &QTabWidget::currentChanged, this, &QuorvaleWindow::TabPanel1_Change);
    connect(SupportMenu, &QComboBox::activated, this, &QuorvaleWindow::SupportMenu_Change);
    connect(InputField, &QLineEdit::returnPressed, this, [this] { InputField_KeyDown(QString(QChar(13))); });
}

// Defined here because destroying the unique_ptr needs the full type of Equations, which the
// header only declares.
QuorvaleWindow::~QuorvaleWindow() = default;

// A multi-line field: editable, black on white, a vertical scroll bar and no horizontal one.
QPlainTextEdit* QuorvaleWindow::MakeField()
{
    auto* field = new QPlainTextEdit(this);
    field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    field->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    field->setTabChangesFocus(true);
    QPalette colours = field->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    field->setPalette(colours);
    return field;
}

void QuorvaleWindow::ShowPage(int tab)
{
    for (std::size_t p = 0; p < pages_.size(); ++p)
        for (QWidget* control : pages_[p]) control->setVisible(static_cast<int>(p) == tab);
}

void QuorvaleWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layout_.Apply(size());
}

void QuorvaleWindow::Event_Activate()
{
    if (inOwnMessage_) return;
    LogField->clear();
    SetBeliefs();
}

void QuorvaleWindow::SetBeliefs()
{
    // Starting from an empty set drops everything that is neither in the Beliefs text nor in an
    // open data window. The completion comes last, when equations, facts and lexicon are all in
    // place.
    BasicBeliefs = std::make_unique<Assistant::Equations>();
    BasicBeliefs->FromString(AssistantText::Read(BasicBeliefsField->toPlainText()));
    CollectAllData();
    BasicBeliefs->Lex.AddWordsFromEquations(*BasicBeliefs);
    BasicBeliefs->Lex.SortWords();
    BasicBeliefs->KnuthBendixAll(false);
    SayIfStopped();
}

void QuorvaleWindow::SayIfStopped()
{
    if (BasicBeliefs->Ending != Assistant::Outcome::Unbounded) return;
    // The flag must be up before the box opens and stay up until it closes: an activation let
    // through would replace BasicBeliefs while a caller is still working with it.
    inOwnMessage_ = true;
    Platform::ShowMessage(std::string(Assistant::PossiblyUnbounded));
    inOwnMessage_ = false;
}

std::vector<const DataSource*> QuorvaleWindow::OpenDataWindows() const
{
    std::vector<const DataSource*> windows;
    const QMdiArea* area = nullptr;
    // Climbs to the nearest QMdiArea above the window. Outside such an area the list stays empty,
    // and the belief set is built from its text alone.
    for (QWidget* w = parentWidget(); w && !area; w = w->parentWidget()) area = qobject_cast<QMdiArea*>(w);
    if (!area) return windows;
    for (QMdiSubWindow* frame : area->subWindowList())
        if (const auto* data = dynamic_cast<const DataSource*>(frame->widget())) windows.push_back(data);
    return windows;
}

void QuorvaleWindow::CollectAllData()
{
    Assistant::DataRules& facts = BasicBeliefs->Data;
    for (const DataSource* data : OpenDataWindows())
        FactCollection::CollectData(facts, data->Model(), data->Title(), [this](const std::string& line) { AddLog(line); });
    // Set before the mining calls that follow, and read from the popup each time because the fact
    // table is new; position 0 means a support of 1.
    facts.Support = SupportMenu->currentIndex() + 1;
    facts.SubsetConjectures();
    facts.FunctionConjectures();
    std::string text;
    for (const auto& list : {facts.SConjectures, facts.FConjectures, facts.Predictions})
        if (list) text += list->ToString();
    SetFieldText(ConjectureField, text);
}

bool QuorvaleWindow::InputField_KeyDown(const QString& key)
{
    if (key != QChar(13)) return false;
    // AnswerQuestion uses the set without a test of its own, so one must exist before the sentence
    // is passed on.
    if (!BasicBeliefs) SetBeliefs();
    const std::string s = StringRoutines::TrimWhite(InputField->text().toStdString());
    std::string answer;
    // The last character decides. "What colour is Tom?" goes without its mark to AnswerQuestion,
    // while "colour Tom = blue" goes to Assert, as does an empty line.
    if (!s.empty() && (s.back() == '?' || s.back() == '.')) {
        SpeakText(s);
        answer = AnswerQuestion(StringRoutines::TrimWhite(std::string_view(s).substr(0, s.size() - 1)));
    } else {
        answer = Assert(s);
    }
    SetFieldText(OutputField, s + '\r' + answer);
    InputField->clear();
    return false;
}

std::string QuorvaleWindow::AnswerQuestion(const std::string& question)
{
    if (!Assistant::HasSign(question)) {
        const std::string answer = Process(question);
        if (answer != "I don't understand.") return answer;
        const Assistant::Terms forms = BasicBeliefs->Reduce(*Assistant::MakeTerm(question));
        return forms.Number() == 0 ? "Unknown." : forms.ToString();
    }
    const Assistant::EquationPtr goal = Assistant::ReadEquation(question);
    if (!goal) return "I don't understand.";
    BasicBeliefs->Lex.HighWordsFromEquation(*goal);
    const std::unique_ptr<Assistant::Equations> result = MetaRoutines::Prove(*BasicBeliefs, *goal, true, true);
    if (result->Ending == Assistant::Outcome::Refused) return "I don't understand.";
    if (result->Ending == Assistant::Outcome::Unbounded) {
        inOwnMessage_ = true;
        Platform::ShowMessage(std::string(Assistant::PossiblyUnbounded));
        inOwnMessage_ = false;
        return "I don't know";
    }
    // Inconsistency is tested before the count, so that a contradictory result answers "Yes"
    // however many equations it holds.
    if (result->Inconsistent) return "Yes";
    if (result->Number() == 0) return "No";
    for (int i = 1; i <= result->Number(); ++i) result->Eqn[i]->Equality = !result->Eqn[i]->Equality;
    if (result->Number() == 1 && result->Eqn[1]->Equal(*goal)) return "I don't know";
    return "Yes, if \r" + result->ToString();
}

void QuorvaleWindow::SpeakText(const std::string& text) { Platform::Speak(text); }

std::string QuorvaleWindow::Process(const std::string& sentence)
{
    // For "What colour is Tom" the template "What #1 is #2,Reduce,#1 #2,#2 is" gives the action
    // Reduce, the argument "colour Tom" and the prefix "Tom is".
    const auto fit = Templates::Find(AssistantText::Read(TemplatesField->toPlainText()), sentence);
    if (!fit) return "I don't understand.";
    if (!fit->cut.empty()) return Templates::Refusal(fit->cut);
    const auto is = [&fit](const char* action) { return Text::Equals(fit->action, action); };
    // An asserting template hands over equation text: "The colour of Tom is blue" becomes "colour
    // Tom = blue".
    if (is("Assert")) return Assert(fit->argument);
    if (is("TellMeAbout")) return TellMeAbout(fit->argument);
    if (!is("Reduce")) return "???";
    const Assistant::Terms forms = BasicBeliefs->Reduce(*Assistant::MakeTerm(fit->argument));
    if (forms.Number() == 0) return "I don't know.";
    const std::string text = StringRoutines::PrettyWords(forms.ToString());
    std::string line = text.substr(0, text.find('\r'));
    if (!line.empty() && line.back() == '?') {
        line.pop_back();
        return "I think that " + fit->prefix + " " + line + ".";
    }
    return fit->prefix + " " + line + ".";
}

std::string QuorvaleWindow::TellMeAbout(const std::string& name) { return Description::TellMeAbout(*BasicBeliefs, name); }

void QuorvaleWindow::CopyData()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(BasicBeliefs->Data.DidoreviString()));
}

std::string QuorvaleWindow::Assert(const std::string& sentence)
{
    if (!BasicBeliefs) SetBeliefs();
    // The pointer itself is passed, so the call is able to put another belief set in its place; a
    // reference to the old set must not be kept across it. AssertSentence passes the object and
    // keeps the same set.
    const std::string answer = Assertions::Assert(BasicBeliefs, sentence);
    if (answer == Assertions::Okay) BeliefsChanged();
    return answer;
}

std::string QuorvaleWindow::AssertSentence(const std::string& sentence)
{
    if (!BasicBeliefs) SetBeliefs();
    const std::string answer = Assertions::AssertSentence(*BasicBeliefs, sentence);
    if (answer == Assertions::Okay) BeliefsChanged();
    return answer;
}

void QuorvaleWindow::BeliefsChanged()
{
    // The message comes before the text is rewritten. A rebuild at this moment would read the old
    // text and lose the new statement, which the flag in SayIfStopped prevents.
    SayIfStopped();
    SetFieldText(BasicBeliefsField, Assertions::BeliefsText(*BasicBeliefs));
}

void QuorvaleWindow::TabPanel1_Change(int tab)
{
    ShowPage(tab);
    if (tab == static_cast<int>(Tab::Lexicon) && BasicBeliefs) SetFieldText(LexiconField, BasicBeliefs->Lex.ToString());
}

void QuorvaleWindow::SupportMenu_Change(int position)
{
    if (!BasicBeliefs) return;
    Assistant::DataRules& facts = BasicBeliefs->Data;
    facts.Support = position + 1;
    facts.SubsetConjectures();
    SetFieldText(ConjectureField, facts.SConjectures ? facts.SConjectures->ToString() : std::string());
}

void QuorvaleWindow::AddLog(const std::string& text)
{
    LogField->setPlainText(LogField->toPlainText() + AssistantText::Shown(text + '\r'));
}

bool QuorvaleWindow::MenuAction(Command command)
{
    if (command != Command::FileClose) return false;
    // With WA_DeleteOnClose set, Qt deletes the window later from the event loop, so the object
    // still exists when this returns.
    close();
    return true;
}

void QuorvaleWindow::EnableMenuItems(Enabler& enable) { enable.Enable(Command::FileClose, true); }

QJsonObject QuorvaleWindow::Choices() const
{
    return {{QStringLiteral("tab"), WindowChoices::NameOf(kTabNames, static_cast<Tab>(TabPanel1->currentIndex()))},
            {QStringLiteral("support"), SupportMenu->currentIndex() + 1},
            {QStringLiteral("beliefs"), BasicBeliefsField->toPlainText()}};
}

QStringList QuorvaleWindow::TakeChoices(const QJsonObject& choices)
{
    // Each key is taken on its own: a missing one leaves its control as it is, and a present one
    // that cannot be used adds a line to the result without stopping the others.
    QStringList notTaken;
    const auto refuse = [&](const QString& key) {
        notTaken << WindowChoices::NotTaken(windowTitle(), QStringLiteral("the %1 could not be taken").arg(key));
    };
    const QJsonValue tab = choices.value(QStringLiteral("tab"));
    if (const auto page = WindowChoices::ValueOf(kTabNames, tab)) {
        // The blocker keeps TabPanel1_Change from running, so the page is switched here directly.
        const QSignalBlocker quiet(TabPanel1);
        TabPanel1->setCurrentIndex(static_cast<int>(*page));
        ShowPage(static_cast<int>(*page));
    } else if (!tab.isUndefined()) {
        refuse(QStringLiteral("tab"));
    }
    const QJsonValue support = choices.value(QStringLiteral("support"));
    // The choice holds the support, 1 to 5, and not the position: 3 selects item 2.
    if (const auto least = WindowChoices::WholeIn(support, 1, kMostSupport)) {
        const QSignalBlocker quiet(SupportMenu);
        SupportMenu->setCurrentIndex(*least - 1);
    } else if (!support.isUndefined()) {
        refuse(QStringLiteral("support"));
    }
    const QJsonValue beliefs = choices.value(QStringLiteral("beliefs"));
    if (const auto text = WindowChoices::TextOf(beliefs))
        BasicBeliefsField->setPlainText(*text);
    else if (!beliefs.isUndefined())
        refuse(QStringLiteral("beliefs"));
    return notTaken;
}
