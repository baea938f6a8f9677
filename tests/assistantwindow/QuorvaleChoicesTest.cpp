// The assistant's choices as one value: its tab, the least support of a conjecture and the
// beliefs as typed, taken by a second assistant opened afresh, which after its activation
// shows the same beliefs, conjectures and page; a value it cannot take is named and leaves
// its control as it was.
#include "AssistantWindowHarness.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

const QString Pets = QStringLiteral("Name\tkind\tlegs\tcolour\n"
                                    "Rex\tdog\t4\tbrown\n"
                                    "Tom\tcat\t4\tgrey\n"
                                    "Polly\tbird\t2\tgreen\n"
                                    "Fido\tdog\t4\tbrown\n"
                                    "Kiwi\tbird\t2\tgreen\n");

QString Json(const QJsonObject& value) { return QString::fromUtf8(QJsonDocument(value).toJson(QJsonDocument::Compact)); }

class QuorvaleChoicesTest : public AssistantWindowHarness {
protected:
    // What the window shows on its pages once activated.
    QStringList Shown(QuorvaleWindow* window)
    {
        Activate(window);
        auto a = Reach(window);
        return {a.TabPanel1()->tabText(a.TabPanel1()->currentIndex()), a.SupportMenu()->currentText(),
                a.BasicBeliefsField()->toPlainText(), a.ConjectureField()->toPlainText(),
                a.ConjectureField()->isVisible() ? QStringLiteral("conjectures shown") : QString()};
    }
};

TEST_F(QuorvaleChoicesTest, ASecondAssistantTakingTheFirstsChoicesShowsTheSameBeliefsAndConjectures)
{
    OpenData(Pets, QStringLiteral("Pets"));
    QuorvaleWindow* first = OpenAssistant();
    ASSERT_NE(first, nullptr);
    const QStringList fresh = Shown(first);
    auto a = Reach(first);
    a.BasicBeliefsField()->setPlainText(QStringLiteral("mother father = grandmother\ndog = animal\n"));
    a.SupportMenu()->setCurrentIndex(1);
    a.TabPanel1()->setCurrentIndex(2);
    const QJsonObject choices = first->Choices();
    EXPECT_EQ(Json(choices),
              R"({"beliefs":"mother father = grandmother\ndog = animal\n","support":2,"tab":"Conjectures"})");
    const QStringList shown = Shown(first);
    EXPECT_NE(shown, fresh);
    EXPECT_FALSE(shown[3].isEmpty()); // conjectures mined from the pets' facts

    QuorvaleWindow* second = OpenAssistant();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(second->TakeChoices(choices), QStringList());
    EXPECT_EQ(Shown(second), shown);
    EXPECT_EQ(Json(second->Choices()), Json(choices));
}

TEST_F(QuorvaleChoicesTest, AValueItCannotTakeIsNamedAndLeavesItsControlAsItWas)
{
    QuorvaleWindow* window = OpenAssistant();
    ASSERT_NE(window, nullptr);
    const QJsonObject taken = QJsonDocument::fromJson(R"({"tab": "Poems", "support": 6, "beliefs": ["a = b"]})").object();
    EXPECT_EQ(window->TakeChoices(taken), (QStringList{QStringLiteral("Quorvale: the tab could not be taken"),
                                                       QStringLiteral("Quorvale: the support could not be taken"),
                                                       QStringLiteral("Quorvale: the beliefs could not be taken")}));
    EXPECT_EQ(Json(window->Choices()), R"({"beliefs":"","support":1,"tab":"Dialogue"})");
}

} // namespace
