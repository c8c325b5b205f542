/*
 * An exception that records where a release check failed, as module, class and function.
 */
#include "conv/ReleaseAssertion.h"

#include <utility>

// The message is built once here, so the pointer from what() stays valid for the exception's
// lifetime.
CReleaseAssertion::CReleaseAssertion(std::string module, std::string className,
                                     std::string function)
    : m_strModule(std::move(module)),
      m_strClassName(std::move(className)),
      m_strFunction(std::move(function)),
      m_strWhat("Runtime release assertion failed at: " + m_strModule + " / " + m_strClassName +
                " / " + m_strFunction) {}

const char* CReleaseAssertion::what() const noexcept {
    return m_strWhat.c_str();
}
