<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>SignInGate</name>
    <message>
        <source>Mode II needs an account: please log in to continue.</source>
        <translation>模式 II 需要帳戶，請登入後繼續。</translation>
    </message>
</context>
</TS>
