#pragma once
// A window whose controls can go back to the choices that made what it shows (a child
// window, which implements it): the user's Cancel gives them back. The work below the kit
// knows windows only through it.
#include <QJsonObject>

class ChoicesGoBack {
public:
    virtual ~ChoicesGoBack() = default;
    // The choices the controls hold now.
    virtual QJsonObject ChoicesNow() const = 0;
    // Sets the controls to choices quietly: the window derives nothing from it.
    virtual void TakeChoicesBack(const QJsonObject& choices) = 0;
};
