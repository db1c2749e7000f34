<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Sorry, no person or gesture was detected. Please choose another photo.</source>
        <translation>Sorry, no person or gesture was detected. Please choose another photo.</translation>
    </message>
    <message>
        <source>Sorry, no vehicle was detected. Please choose another photo.</source>
        <translation>Sorry, no vehicle was detected. Please choose another photo.</translation>
    </message>
    <message>
        <source>Sorry, no product was detected. Please choose another photo.</source>
        <translation>Sorry, no product was detected. Please choose another photo.</translation>
    </message>
    <message>
        <source>Sorry, no text, logo, or graphics was detected. Please choose another photo.</source>
        <translation>Sorry, no text, logo, or graphics was detected. Please choose another photo.</translation>
    </message>
    <message>
        <source>Sorry, no furniture was detected. Please choose another photo.</source>
        <translation>Sorry, no furniture was detected. Please choose another photo.</translation>
    </message>
    <message>
        <source>Sorry, no garment was detected. Please choose another photo.</source>
        <translation>Sorry, no garment was detected. Please choose another photo.</translation>
    </message>
    <message>
        <source>Sorry, no food was detected. Please choose another photo.</source>
        <translation>Sorry, no food was detected. Please choose another photo.</translation>
    </message>
    <message>
        <source>Sorry, no animal was detected. Please choose another photo.</source>
        <translation>Sorry, no animal was detected. Please choose another photo.</translation>
    </message>
    <message>
        <source>Sorry, no valid content was detected. Please choose another photo.</source>
        <translation>Sorry, no valid content was detected. Please choose another photo.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Submission successful. We have received your feedback.</source>
        <translation>Submission successful. We have received your feedback.</translation>
    </message>
    <message>
        <source>Submission failed. Please check your network and try again.</source>
        <translation>Submission failed. Please check your network and try again.</translation>
    </message>
    <message>
        <source>You have successfully logged in, please click the report button again.</source>
        <translation>You have successfully logged in, please click the report button again.</translation>
    </message>
    <message>
        <source>The service failed (error %1)</source>
        <translation>The service failed (error %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network Error</source>
        <translation>Network Error</translation>
    </message>
</context>
</TS>
