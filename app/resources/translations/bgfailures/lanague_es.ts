<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ImageBgRemoveWorkingPage</name>
    <message>
        <source>Sorry, no person or gesture was detected. Please choose another photo.</source>
        <translation>Lo sentimos, no se detectó ninguna persona ni gesto. Elija otra foto.</translation>
    </message>
    <message>
        <source>Sorry, no vehicle was detected. Please choose another photo.</source>
        <translation>Lo sentimos, no se detectó ningún vehículo. Elija otra foto.</translation>
    </message>
    <message>
        <source>Sorry, no product was detected. Please choose another photo.</source>
        <translation>Lo sentimos, no se detectó ningún producto. Elija otra foto.</translation>
    </message>
    <message>
        <source>Sorry, no text, logo, or graphics was detected. Please choose another photo.</source>
        <translation>Lo sentimos, no se detectó ningún texto, logotipo ni gráfico. Elija otra foto.</translation>
    </message>
    <message>
        <source>Sorry, no furniture was detected. Please choose another photo.</source>
        <translation>Lo sentimos, no se detectó ningún mueble. Elija otra foto.</translation>
    </message>
    <message>
        <source>Sorry, no garment was detected. Please choose another photo.</source>
        <translation>Lo sentimos, no se detectó ninguna prenda. Elija otra foto.</translation>
    </message>
    <message>
        <source>Sorry, no food was detected. Please choose another photo.</source>
        <translation>Lo sentimos, no se detectó comida. Elija otra foto.</translation>
    </message>
    <message>
        <source>Sorry, no animal was detected. Please choose another photo.</source>
        <translation>Lo sentimos, no se detectó ningún animal. Elija otra foto.</translation>
    </message>
    <message>
        <source>Sorry, no valid content was detected. Please choose another photo.</source>
        <translation>Lo sentimos, no se detectó contenido válido. Elija otra foto.</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Submission successful. We have received your feedback.</source>
        <translation>Envío correcto. Hemos recibido sus comentarios.</translation>
    </message>
    <message>
        <source>Submission failed. Please check your network and try again.</source>
        <translation>No se pudo enviar. Compruebe su conexión de red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You have successfully logged in, please click the report button again.</source>
        <translation>Ha iniciado sesión correctamente; vuelva a pulsar el botón de informar.</translation>
    </message>
    <message>
        <source>The service failed (error %1)</source>
        <translation>El servicio falló (error %1)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Network Error</source>
        <translation>Error de red</translation>
    </message>
</context>
</TS>
