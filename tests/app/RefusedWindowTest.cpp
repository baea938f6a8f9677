// A child window that cannot open (it could not make its plot) says so and closes at
// opening: the application neither registers nor shows it, so no broadcast reaches it.
#include "AppHarness.h"

namespace {

class RefusingChild final : public ChildWindow {
public:
    explicit RefusingChild(DataWindow& data)
        : ChildWindow(data, QStringLiteral("Refusing"), QSize(200, 100), QSize(200, 100), Activation::Follows)
    {
    }
    static int Refreshes;

private:
    void FillPopups() override
    {
        Platform::ShowMessage("Insufficient memory for this plot.");
        RefuseOpening();
    }
    void Refresh() override { ++Refreshes; }
};

int RefusingChild::Refreshes = 0;

} // namespace

using RefusedWindow = AppHarness;

TEST_F(RefusedWindow, IsNeitherRegisteredNorShown)
{
    DataWindow* data = PasteTable(QStringLiteral("X\n1\n"));
    const int documents = Documents();
    RefusingChild::Refreshes = 0;
    EXPECT_EQ(app.OpenChildWindow([](DataWindow& d) -> ChildWindow* { return new RefusingChild(d); }), nullptr);
    EXPECT_EQ(messages.Sentences, (std::vector<std::string>{"Insufficient memory for this plot."}));
    EXPECT_EQ(UBound(data->Children()), 0);
    EXPECT_EQ(Documents(), documents);
    data->UpdateChildren();
    EXPECT_EQ(RefusingChild::Refreshes, 0);
}
