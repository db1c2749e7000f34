/*
 * Holds the process-wide engine settings in file-local variables: the secret behind a mutex, the
 * time-out as an atomic. The port is read from the environment on each call instead of being
 * stored.
 */
#include "ariasettings.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <random>

namespace {

std::mutex secretMutex;
std::string secretValue;
std::atomic<long> timeoutValue{30000};

std::string makeSecret()
{
    static const char hex[] = "0123456789abcdef";
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string secret(32, '0');
    for (char &c : secret)
        c = hex[digit(device)];
    return secret;
}

} // namespace

namespace AriaSettings {

int rpcPort()
{
    const char *value = std::getenv("VANTORIX_ARIA2_RPC_PORT");
    if (value && *value) {
        char *end = nullptr;
        const long port = std::strtol(value, &end, 10);
        // The whole value must be a number: "6801x" stops before the terminator and is refused, as
        // are 0 and 65536. A refused value falls through to 6800.
        if (end && *end == '\0' && port > 0 && port < 65536)
            return static_cast<int>(port);
    }
    return 6800;
}

std::string rpcSecret()
{
    std::lock_guard<std::mutex> lock(secretMutex);
    // Created under the lock, so threads that ask first at the same moment get the same secret.
    if (secretValue.empty())
        secretValue = makeSecret();
    return secretValue;
}

bool setRpcSecret(const std::string &secret)
{
    if (secret.empty())
        return false;
    std::lock_guard<std::mutex> lock(secretMutex);
    secretValue = secret;
    return true;
}

long callTimeoutMs()
{
    return timeoutValue.load();
}

bool setCallTimeoutMs(long ms)
{
    if (ms < 1)
        return false;
    timeoutValue.store(ms);
    return true;
}

} // namespace AriaSettings
