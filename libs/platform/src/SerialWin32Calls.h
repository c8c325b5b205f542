#pragma once
// The Win32 communications calls the serial backend makes, in one table, so that a test can
// put a driver of its own underneath (one that keeps bytes in its transmit queue, as USB
// adapters do). The program always uses the system's calls.

#include <windows.h>

namespace tm_platform::serial_detail {

struct Win32CommCalls {
    decltype(&::CreateFileW) createFile = ::CreateFileW;
    decltype(&::CloseHandle) closeHandle = ::CloseHandle;
    decltype(&::GetFileType) getFileType = ::GetFileType;
    decltype(&::GetCommState) getCommState = ::GetCommState;
    decltype(&::SetCommState) setCommState = ::SetCommState;
    decltype(&::GetCommTimeouts) getCommTimeouts = ::GetCommTimeouts;
    decltype(&::SetCommTimeouts) setCommTimeouts = ::SetCommTimeouts;
    decltype(&::SetupComm) setupComm = ::SetupComm;
    decltype(&::GetCommProperties) getCommProperties = ::GetCommProperties;
    decltype(&::GetCommModemStatus) getCommModemStatus = ::GetCommModemStatus;
    decltype(&::ClearCommError) clearCommError = ::ClearCommError;
    decltype(&::PurgeComm) purgeComm = ::PurgeComm;
    decltype(&::ReadFile) readFile = ::ReadFile;
    decltype(&::WriteFile) writeFile = ::WriteFile;
};

// The table every port opened from now on uses; a test replaces entries and puts them back.
Win32CommCalls& CommCalls();

}  // namespace tm_platform::serial_detail
