<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>Inicia sesión con tu usuario y contraseña de VPN, o con el correo y la contraseña de tu área de cliente, sin mezclar unos con otros. Si tu suscripción ha terminado, renuévala en el área de cliente.</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>Marlune no pudo conectar con el servidor. Comprueba tu conexión a internet e inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n&#xa0;más</numerusform>
            <numerusform>+%n&#xa0;más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreachChrome</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>Buenas noticias: tu dirección no aparece en ninguna filtración conocida. Seguimos comprobando.</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>Instrucciones de IA</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>Expedientes académicos</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>Saldos de cuenta</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>Contactos de la agenda</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>Grupos de edad</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>Edades</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Citas</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>Apps instaladas en dispositivos</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>Signos del zodiaco</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Grabaciones de audio</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>Tokens de autenticación</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>Avatares</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>Números de cuenta bancaria</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>Valoraciones de belleza</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>Datos biométricos</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>Biografías</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>Detalles de reservas</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>Datos del agente de usuario del navegador</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>Historiales de navegación</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>Preferencias de compra</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>Posesión de coche</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>Niveles profesionales</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>Nombres de redes móviles</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>Donaciones benéficas</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>Registros de chat</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>Situación de ciudadanía</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>Tallas de ropa</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>Nombres de empresa</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>CVV de tarjetas de crédito</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Tarjetas de crédito</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>Puntuaciones de crédito</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>Información de solvencia</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>Direcciones de monederos de criptomonedas</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>Opiniones de clientes</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>Interacciones con clientes</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>Registros de atención al cliente</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Fechas de nacimiento</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>Fechas de defunción</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>Estados de defunción</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>Instrucciones de entrega</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Información de dispositivos</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>Números de serie de dispositivos</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>Datos de seguimiento de uso de dispositivos</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>Discapacidades</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>Nombres visibles</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>Hábitos de consumo de alcohol</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>Permisos de conducir</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>Consumo de drogas</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Ganancias</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>Hábitos alimentarios</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>Niveles educativos</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>Direcciones de correo</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>Mensajes de correo</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>Empleadores</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>Situación laboral</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>Claves cifradas</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>Etnias</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>Nombres de familiares</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>Planes familiares</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>Estructura familiar</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>Inversiones financieras</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>Transacciones financieras</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>Niveles de forma física</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>Vuelos realizados</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>Publicaciones en foros</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>Géneros</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>Ubicaciones geográficas</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>Documentos de identidad oficiales</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>Estado serológico del VIH</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>Información del seguro médico</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>Contraseñas antiguas</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>Situación de propiedad de vivienda</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>URL de páginas de inicio</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>Números IMEI</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>Números IMSI</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>Direcciones IP</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>Niveles de CI</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>Niveles de ingresos</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>Identidades de mensajería instantánea</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>Solicitudes de empleo</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>Puestos de trabajo</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>Preferencias de idioma</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>Coordenadas (latitud y longitud)</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>Matrículas</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>Gastos de manutención</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>Información de préstamos</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>Historiales de inicio de sesión</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>Datos de programas de fidelización</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>Direcciones MAC</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>Estado civil</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>Servicio militar</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>Frases de recuperación</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>Apellidos de soltera de la madre</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>Nacionalidades</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>Patrimonio neto</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>Apodos</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>Profesiones</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>Planes de crianza</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>Datos parciales de tarjetas de crédito</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>Fechas de nacimiento parciales</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>Documentos de identidad oficiales parciales</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>Números de teléfono parciales</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>Números de pasaporte</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>Pistas de contraseña</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>Seguridad de las contraseñas</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Contraseñas</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>Historiales de pagos</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>Métodos de pago</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>Descripciones personales</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>Datos personales de salud</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>Intereses personales</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Números de teléfono</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>Direcciones postales</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>Rasgos físicos</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>Lugares de nacimiento</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>Donaciones políticas</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>Opiniones políticas</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>Mensajes privados</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>Habilidades profesionales</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>Fotos de perfil</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>Estadísticas de perfil</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>Hábitos de compra</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Razas</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>Correos de recuperación</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>Estados sentimentales</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>Religiones</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>Saldos de programas de recompensas</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>Mensajes SMS</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>Tratamientos</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>Cursos escolares</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>Preguntas y respuestas de seguridad</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>Fetiches sexuales</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>Orientaciones sexuales</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>Números de seguimiento de envíos</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>Hábitos de tabaquismo</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>Contactos sociales</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>Perfiles en redes sociales</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>Números de la seguridad social</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>Niveles socioeconómicos</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>Idiomas hablados</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>Nombres de cónyuges</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>Tickets de soporte</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>Resultados de encuestas</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>Tatuajes</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>Registros fiscales</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>Operador de telecomunicaciones</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Zonas horarias</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>Hábitos de viaje</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>Planes de viaje</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>Estados de usuario</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>URL de sitios web de usuarios</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>Nombres de usuario</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>Facturas de suministros</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>Estados VIP</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>Datos de vehículos</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>Números de bastidor (VIN)</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>Placas de matrícula de vehículos</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>Reclamaciones de garantía</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>Actividad en sitios web</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>Hábitos de trabajo</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>Años de experiencia profesional</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>Sin conexión a internet. El escáner aparecerá cuando el dispositivo esté en línea.</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>El escáner no respondió. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>Datos de filtraciones: Have I Been Pwned. Son filtraciones de otras empresas, no de Marlune.</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Comprobar ahora</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Escáner de filtraciones</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>Mientras tu suscripción a Marlune esté activa, el escáner vigila si tu correo aparece en filtraciones de datos conocidas.</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>Todas las filtraciones</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Datos expuestos</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Qué hacer</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>Por revisar · 1 de %1</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Marcar como revisada</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Escáner de filtraciones</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>Comprobaciones automáticas</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>Las comprobaciones se hacen cada día; el ajuste es el mismo en la web de Marlune y en todas las apps de Marlune.</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>Alertas por correo</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>Un correo cuando tu dirección aparezca en una nueva filtración.</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Comes with an active service</source>
        <translation>Incluido con una suscripción activa</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Aún sin comprobar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>La última comprobación falló; reintentando</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>No se encontraron filtraciones</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>Aparece en %n filtración</numerusform>
            <numerusform>Aparece en %n filtraciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>%n filtración sin revisar</numerusform>
            <numerusform>%n filtraciones sin revisar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 y %n&#xa0;más</numerusform>
            <numerusform>%1 y %n&#xa0;más</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>Activa la verificación en dos pasos en %1 si la ofrece.</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>Cambia la contraseña de cada servicio de la lista y de cualquier otro sitio donde usaras la misma.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>Ten cuidado con los correos que parezcan venir de estos servicios: las direcciones filtradas reciben más phishing.</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>Activa la verificación en dos pasos donde un servicio la ofrezca y usa un gestor de contraseñas.</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>hoy a las %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>mañana a las %1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>ayer a las %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>Última comprobación: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Próxima: %1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>La primera comprobación se hará, como tarde, %1. También puedes comprobar ahora.</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>La primera comprobación se hará en menos de un día. También puedes comprobar ahora.</translation>
    </message>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>Cambia tu contraseña de %1 y la de cualquier otra cuenta donde la hayas usado.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>Ten cuidado con los correos que parezcan venir de %1: las direcciones filtradas reciben más phishing.</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>Revisa tus extractos bancarios. Si se expusieron datos de la tarjeta, pide una nueva a tu banco.</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>Espera llamadas y SMS fraudulentos. Nunca le digas a quien te llame un código que recibiste por SMS.</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>La conexión tardó demasiado y se detuvo. Inténtalo de nuevo o elige otro servidor.</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>El servidor no respondió, así que la conexión se detuvo. Prueba otro servidor o cambia el protocolo.</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>No se pudo establecer la conexión. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Desconectando</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Reconectando</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Añadir a favoritos</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>Mi cuenta</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Tu cuenta</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Gestionar cuenta</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>MenuAppCard</name>
    <message>
        <source>App</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>Abrir Marlune cuando inicies sesión en tu equipo</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>Abrir en la bandeja del sistema sin mostrar la ventana</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tema oscuro</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Escáner de filtraciones</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>Salir de Marlune</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>Chatea con nosotros</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>Obtener ayuda</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>Tu información de IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Geolocalización</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>Marlune en tus otros dispositivos</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>Suscripción</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>Tráfico</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subida</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>%1 en esta sesión</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>Ajustes de VPN</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>Oculta que el tráfico es de una VPN. Recomendado.</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>WireGuard estándar, con la mínima sobrecarga.</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>ID criptográfico</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>Conexiones locales</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>Transmite a tu televisor, imprime y accede a otros dispositivos de tu red doméstica con la VPN activada.</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>Desconecta la VPN para cambiar estos ajustes.</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Conexión automática</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>Conectar al servidor elegido al iniciar Marlune</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>Solo para tu propio seguimiento. No cambia nada más y se puede deshacer.</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>Revisada %1. Solo para tu propio seguimiento; las comprobaciones siguen como antes.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>Fecha de la filtración</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>Cuentas afectadas</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>Encontrada para</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>Encontrada el</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Revisada</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>Filtración sensible</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>No verificada</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Datos expuestos</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Qué pasó</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Qué hacer</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>Marcar como no revisada</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Marcar como revisada</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>Acortada: la descripción completa es demasiado larga para mostrarla aquí.</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>Todas las filtraciones</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>Todas las filtraciones en las que aparece %1</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>Marcar todas como revisadas</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>&amp;Estado: desconectado</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>&amp;Estado: conectado</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Desconectar</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>&amp;Mostrar Marlune</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Buscar &amp;actualizaciones...</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>&amp;Salir de Marlune</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>comprobando</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>El resultado aparecerá aquí en unos segundos o minutos.</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>pendiente</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Aún sin comprobar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>sin comprobaciones</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>Las comprobaciones automáticas están desactivadas. Actívalas para que tu correo se compruebe cada día.</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>Las comprobaciones automáticas están desactivadas. Actívalas para que %1 se compruebe cada día.</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>filtraciones</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>No se encontraron filtraciones</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>error</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>La última comprobación falló; reintentando</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>por revisar</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>todo revisado</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>Comprobando tu dirección</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>El mismo ajuste se aplica en la web de Marlune y en todas las apps de Marlune.</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>Próxima comprobación posible a las %1</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>Una vez por hora</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 · %2 cuenta</numerusform>
            <numerusform>%1 · %2 cuentas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 cuenta</numerusform>
            <numerusform>%1 cuentas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Usuario o correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Gestionar cuenta</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>No se pudo iniciar sesión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PageMain</name>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>Prueba gratuita</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>Plan mensual</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>Plan de 6 meses</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>Plan anual</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>Plan de 3 años</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>Plan de pago</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>La prueba termina el %1</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>Pagado hasta el %1</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>Protección contra amenazas</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>Bloquea sitios de phishing y malware antes de que carguen y reduce los rastreadores.</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>Bloqueador de anuncios</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>Bloquea anuncios en sitios web y apps mediante los servidores DNS propios de Marlune.</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>Ningún servidor coincide con tu búsqueda.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>Privacidad con un clic</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>Pulsa Conectar. Marlune cifra todo lo que envía tu dispositivo, en cualquier red wifi o móvil.</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>Funciona donde bloquean a otras VPN</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>El modo Stealth disfraza tu tráfico VPN para que pase en redes que bloquean las VPN normales. Viene activado de serie.</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>Más de 100 ubicaciones</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>Elige un país y navega como si estuvieras allí. Sigue usando tus apps y webs de casa cuando viajes.</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>Frena las amenazas antes de que carguen</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>La Protección contra amenazas bloquea sitios conocidos de malware y phishing antes de que tu dispositivo los abra.</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>¿Tu correo está en una filtración?</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>El Escáner de filtraciones integrado comprueba si tu dirección aparece en alguna filtración conocida.</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>Una cuenta, 10 dispositivos</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>Usa la misma cuenta en tu móvil, tableta, equipo y televisor, todos a la vez.</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>De confianza desde 2010</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>Más de 1.000.000 de personas han usado Marlune. Ahora te toca a ti.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>Elige tu plan</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>¿ya tienes cuenta?</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Geolocalización</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>Tu información de IP</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>No error</source>
        <translation>No error</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>El servicio en segundo plano no se está ejecutando</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>No se puede conectar con el servicio en segundo plano</translation>
    </message>
    <message>
        <source>The server check failed</source>
        <translation>The server check failed</translation>
    </message>
    <message>
        <source>The server port is already in use</source>
        <translation>The server port is already in use</translation>
    </message>
    <message>
        <source>The server container is missing</source>
        <translation>The server container is missing</translation>
    </message>
    <message>
        <source>The container engine on the server failed</source>
        <translation>The container engine on the server failed</translation>
    </message>
    <message>
        <source>The server installation was cancelled</source>
        <translation>The server installation was cancelled</translation>
    </message>
    <message>
        <source>The server user has no administrator rights</source>
        <translation>The server user has no administrator rights</translation>
    </message>
    <message>
        <source>The package manager on the server failed</source>
        <translation>The package manager on the server failed</translation>
    </message>
    <message>
        <source>The server has no sudo package</source>
        <translation>The server has no sudo package</translation>
    </message>
    <message>
        <source>The server user&apos;s home folder is not accessible</source>
        <translation>The server user&apos;s home folder is not accessible</translation>
    </message>
    <message>
        <source>The server user may not use sudo</source>
        <translation>The server user may not use sudo</translation>
    </message>
    <message>
        <source>The server user needs a password for sudo</source>
        <translation>The server user needs a password for sudo</translation>
    </message>
    <message>
        <source>The container engine on the server does not support cgroups v2</source>
        <translation>The container engine on the server does not support cgroups v2</translation>
    </message>
    <message>
        <source>The server has no cgroup mount point</source>
        <translation>The server has no cgroup mount point</translation>
    </message>
    <message>
        <source>The container registry limited the server&apos;s downloads</source>
        <translation>The container registry limited the server&apos;s downloads</translation>
    </message>
    <message>
        <source>The server refused the remote shell request</source>
        <translation>The server refused the remote shell request</translation>
    </message>
    <message>
        <source>The remote shell session was interrupted</source>
        <translation>The remote shell session was interrupted</translation>
    </message>
    <message>
        <source>The remote shell failed</source>
        <translation>The remote shell failed</translation>
    </message>
    <message>
        <source>The private key could not be used</source>
        <translation>The private key could not be used</translation>
    </message>
    <message>
        <source>The private key has an unknown format</source>
        <translation>The private key has an unknown format</translation>
    </message>
    <message>
        <source>Timeout connecting to server</source>
        <translation>Timeout connecting to server</translation>
    </message>
    <message>
        <source>Copying a file to the server failed</source>
        <translation>Copying a file to the server failed</translation>
    </message>
    <message>
        <source>The tunnel configuration is missing</source>
        <translation>The tunnel configuration is missing</translation>
    </message>
    <message>
        <source>The tunnel management link failed</source>
        <translation>The tunnel management link failed</translation>
    </message>
    <message>
        <source>The tunnel program is missing</source>
        <translation>The tunnel program is missing</translation>
    </message>
    <message>
        <source>The proxy program is missing</source>
        <translation>The proxy program is missing</translation>
    </message>
    <message>
        <source>The cloaking program is missing</source>
        <translation>The cloaking program is missing</translation>
    </message>
    <message>
        <source>The helper service reported an error</source>
        <translation>The helper service reported an error</translation>
    </message>
    <message>
        <source>Can&apos;t connect: another VPN connection is active</source>
        <translation>Can&apos;t connect: another VPN connection is active</translation>
    </message>
    <message>
        <source>The network adapter of the tunnel could not be set up</source>
        <translation>The network adapter of the tunnel could not be set up</translation>
    </message>
    <message>
        <source>No tunnel address is available</source>
        <translation>No tunnel address is available</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>No answer from the server</translation>
    </message>
    <message>
        <source>The tunnel could not be started</source>
        <translation>The tunnel could not be started</translation>
    </message>
    <message>
        <source>The tunnel stopped unexpectedly</source>
        <translation>The tunnel stopped unexpectedly</translation>
    </message>
    <message>
        <source>A cryptographic operation failed</source>
        <translation>A cryptographic operation failed</translation>
    </message>
    <message>
        <source>The imported configuration is not valid</source>
        <translation>The imported configuration is not valid</translation>
    </message>
    <message>
        <source>The imported configuration could not be opened</source>
        <translation>The imported configuration could not be opened</translation>
    </message>
    <message>
        <source>The server has no installed services</source>
        <translation>The server has no installed services</translation>
    </message>
    <message>
        <source>The mobile system reported an error</source>
        <translation>The mobile system reported an error</translation>
    </message>
    <message>
        <source>The configuration could not be downloaded</source>
        <translation>The configuration could not be downloaded</translation>
    </message>
    <message>
        <source>This configuration is already added</source>
        <translation>This configuration is already added</translation>
    </message>
    <message>
        <source>In the response from the server, an empty config was received</source>
        <translation>In the response from the server, an empty config was received</translation>
    </message>
    <message>
        <source>Server response timeout on api request</source>
        <translation>Server response timeout on api request</translation>
    </message>
    <message>
        <source>The secure connection to the server failed</source>
        <translation>The secure connection to the server failed</translation>
    </message>
    <message>
        <source>The server&apos;s public key is missing</source>
        <translation>The server&apos;s public key is missing</translation>
    </message>
    <message>
        <source>The configuration could not be decrypted</source>
        <translation>The configuration could not be decrypted</translation>
    </message>
    <message>
        <source>The server offers no services</source>
        <translation>The server offers no services</translation>
    </message>
    <message>
        <source>The limit of configurations is reached</source>
        <translation>The limit of configurations is reached</translation>
    </message>
    <message>
        <source>The server could not find what was asked for</source>
        <translation>The server could not find what was asked for</translation>
    </message>
    <message>
        <source>The account could not be migrated</source>
        <translation>The account could not be migrated</translation>
    </message>
    <message>
        <source>The update request failed</source>
        <translation>The update request failed</translation>
    </message>
    <message>
        <source>The file could not be opened</source>
        <translation>The file could not be opened</translation>
    </message>
    <message>
        <source>The file could not be read</source>
        <translation>The file could not be read</translation>
    </message>
    <message>
        <source>QFile error: The file could not be accessed</source>
        <translation>QFile error: The file could not be accessed</translation>
    </message>
    <message>
        <source>An unspecified file error occurred</source>
        <translation>An unspecified file error occurred</translation>
    </message>
    <message>
        <source>A fatal file error occurred</source>
        <translation>A fatal file error occurred</translation>
    </message>
    <message>
        <source>The file operation was aborted</source>
        <translation>The file operation was aborted</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Internal error</translation>
    </message>
    <message>
        <source>ErrorCode: %1. </source>
        <translation>ErrorCode: %1. </translation>
    </message>
</context>
<context>
    <name>RoundChip</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>StoryConnectScene</name>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
</context>
<context>
    <name>StoryStealthScene</name>
    <message>
        <source>VPN block</source>
        <translation>Bloqueo de VPN</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Stealth</source>
        <translation>Stealth</translation>
    </message>
</context>
<context>
    <name>TrafficMonitor</name>
    <message numerus="yes">
        <source>%Ln byte(s)/s</source>
        <translation>
            <numerusform>%Ln byte/s</numerusform>
            <numerusform>%Ln bytes/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>¡Hay una nueva versión de %1 disponible!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>%1 %2 ya está disponible; tienes la %3. ¿Quieres descargarla ahora?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>¡Estás al día!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 es la versión más reciente disponible.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>¡Error de actualización!</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>Se produjo un error al obtener la información de actualización. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>No se pudo verificar la actualización</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>No se pudo descargar %1 %2. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 se descargó, pero no es el archivo que firmó su editor, así que no se instaló. No se ha cambiado nada en este equipo.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>La actualización está lista para instalarse</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>%1 %2 se ha verificado y guardado como %3. Instálalo con tu gestor de paquetes; %1 se cerrará cuando cierres este mensaje.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>Descargando %1 %2…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 se descargó, pero no tiene el tamaño que anunciaba la fuente de actualizaciones, así que no se instaló. No se ha cambiado nada en este equipo.</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>%1 %2 no se descargó: la fuente de actualizaciones no lo describe lo bastante como para poder comprobarlo. No se ha cambiado nada en este equipo.</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparando</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Desconectando...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
