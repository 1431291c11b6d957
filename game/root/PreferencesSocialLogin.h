// The preferences window's login button over the social controller, which is made after the
// windows: until it is bound nobody is logged in and a login does nothing.
#pragma once

#include "game/services/SocialController.h"
#include "game/windows/IPreferencesSocial.h"

namespace gravetap::root {

class PreferencesSocialLogin final : public windows::IPreferencesSocial {
public:
    /// The controller must outlive the login.
    void Bind(services::SocialController& social) noexcept { _social = &social; }

    [[nodiscard]] bool IsLoggedIn() const override { return _social != nullptr && _social->IsLogged(); }
    void Login() override {
        if (_social != nullptr) {
            _social->Login();
        }
    }
    void Logout() override {
        if (_social != nullptr) {
            _social->Logout();
        }
    }

private:
    services::SocialController* _social = nullptr;
};

}  // namespace gravetap::root
