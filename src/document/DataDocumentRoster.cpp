// The windows that follow a document: entered and left by each window, told of every
// change once it is complete, let go of when the document goes; and the confidence level
// they draw intervals at.
#include "document/DataDocument.h"

#include "document/ConfidenceEdit.h"

#include "numerics/Arrays.h"

#include <utility>

using Arrays::At;

int DataDocument::RegisterFollower(DocumentFollower& follower, QObject& lifetime)
{
    followers_.push_back({&follower, &lifetime});
    return UBound(followers_);
}

void DataDocument::UnregisterFollower(int id, const DocumentFollower& follower)
{
    if (id >= 1 && id <= UBound(followers_) && followers_[At(id)].Follower == &follower) followers_[At(id)] = {};
}

DocumentFollower* DataDocument::Follower(int i) const
{
    if (i < 1 || i > UBound(followers_)) return nullptr;
    const Following& entry = followers_[At(i)];
    return entry.Alive ? entry.Follower : nullptr;
}

QObject* DataDocument::FollowerObject(int i) const
{
    return Follower(i) ? followers_[At(i)].Alive.data() : nullptr;
}

void DataDocument::TellFollowers(bool later) const
{
    if (later) {
        followersPending_ = true;
        return;
    }
    // The bound is read again before every pass: a window's update may enter another.
    for (int i = 1; i <= UBound(followers_); ++i)
        if (DocumentFollower* follower = Follower(i)) follower->DocumentChanged();
}

void DataDocument::TellPending() const
{
    if (std::exchange(followersPending_, false)) TellFollowers(false);
}

void DataDocument::LetFollowersGo()
{
    for (int i = 1; i <= UBound(followers_); ++i)
        if (DocumentFollower* follower = Follower(i)) follower->DocumentGone();
}

void DataDocument::ChangeConfidence(int percent)
{
    if (auto edit = ConfidenceEdit::Of(*this, percent)) Carry(std::move(edit));
}
