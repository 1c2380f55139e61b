#pragma once

#include <string>
#include <utility>

/// The addresses of the documents on the maker's web site.
class WebPages {
public:
    /// As "https://host".
    static void SetSite(std::string address) { s_site = std::move(address); }

    static std::string PrivacyPolicy() { return s_site + "/privacy.html"; }
    static std::string UserAgreement() { return s_site + "/useragreement.html"; }

private:
    static inline std::string s_site;
};
