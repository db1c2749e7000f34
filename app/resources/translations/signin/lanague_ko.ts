<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>SignInGate</name>
    <message>
        <source>Mode II needs an account: please log in to continue.</source>
        <translation>모드 II에는 계정이 필요하므로 로그인한 후 계속하세요.</translation>
    </message>
</context>
</TS>
