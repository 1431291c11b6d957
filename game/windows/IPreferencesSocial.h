// The social-network login as the preferences window sees it; the social controller implements it.
#pragma once

namespace gravetap::windows {

class IPreferencesSocial {
public:
    virtual ~IPreferencesSocial() = default;
    [[nodiscard]] virtual bool IsLoggedIn() const = 0;
    /// Starts the login; it may finish later.
    virtual void Login() = 0;
    virtual void Logout() = 0;
};

}  // namespace gravetap::windows
