#pragma once
// The desktop's request to end the session (logging out), as the program answers it: a
// small face over the session manager, so that the answer can be tested without one.
class QSessionManager;

class SessionRequest {
public:
    virtual ~SessionRequest() = default;
    // Whether the program may ask the user now; the session manager may refuse.
    virtual bool AllowsInteraction() = 0;
    // The user chose to stay: the session does not end.
    virtual void Cancel() = 0;
    // The program is done asking.
    virtual void Release() = 0;
};

// The request of Qt's session manager.
class QtSessionRequest final : public SessionRequest {
public:
    explicit QtSessionRequest(QSessionManager& manager) : manager_(manager) {}
    bool AllowsInteraction() override;
    void Cancel() override;
    void Release() override;

private:
    QSessionManager& manager_;
};
