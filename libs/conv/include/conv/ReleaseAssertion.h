#pragma once
// The exception a failed internal check throws after its report has been shown.

#include <exception>
#include <string>

// Carries the place of the failure (source module, class, function) so that the boundary
// that catches it can log it and fail its operation in order.
class CReleaseAssertion : public std::exception {
  public:
    CReleaseAssertion(std::string module, std::string className, std::string function);

    const char* what() const noexcept override;

    const std::string& Module() const noexcept { return m_strModule; }
    const std::string& ClassName() const noexcept { return m_strClassName; }
    const std::string& Function() const noexcept { return m_strFunction; }

  private:
    std::string m_strModule;
    std::string m_strClassName;
    std::string m_strFunction;
    std::string m_strWhat;
};
