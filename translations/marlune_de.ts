<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>Melde dich mit deinem VPN-Benutzernamen und VPN-Passwort oder mit der E-Mail-Adresse und dem Passwort deines Kundenbereichs an, nicht mit einer Mischung aus beidem. Ist dein Abonnement abgelaufen, verlängere es im Kundenbereich.</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>Marlune konnte den Server nicht erreichen. Prüfe deine Internetverbindung und versuche es erneut.</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n&#xa0;weitere</numerusform>
            <numerusform>+%n&#xa0;weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreachChrome</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>Gute Nachricht: Deine Adresse steckt in keinem bekannten Datenleck. Wir prüfen weiter.</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>KI-Prompts</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>Studienunterlagen</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>Kontostände</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>Adressbuchkontakte</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>Altersgruppen</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>Auf Geräten installierte Apps</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>Sternzeichen</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Audioaufnahmen</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>Authentifizierungstoken</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>Avatare</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>Kontonummern</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>Schönheitsbewertungen</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>Biometrische Daten</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>Profiltexte</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>Buchungsdetails</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>Browser-User-Agent-Angaben</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>Browserverläufe</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>Kaufpräferenzen</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>Angaben zum Autobesitz</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>Karrierestufen</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>Mobilfunknetznamen</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>Chatprotokolle</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>Staatsbürgerschaftsstatus</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>Kleidergrößen</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>Firmennamen</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>Kreditkarten-Prüfnummern (CVV)</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Kreditkarten</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>Kreditwürdigkeitswerte</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>Bonitätsauskünfte</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>Kryptowallet-Adressen</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>Kundenfeedback</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>Kundeninteraktionen</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>Kundendienstunterlagen</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Geburtsdaten</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>Sterbedaten</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>Angaben zum Ableben</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>Lieferanweisungen</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>Geräteseriennummern</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>Daten zur Gerätenutzung</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>Behinderungen</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>Anzeigenamen</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>Trinkgewohnheiten</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>Führerscheine</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>Drogenkonsum</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Einkünfte</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>Essgewohnheiten</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>Bildungsabschlüsse</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>E-Mail-Adressen</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>E-Mail-Nachrichten</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>Arbeitgeber</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>Beschäftigungsstatus</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>Verschlüsselte Schlüssel</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>Ethnische Herkunft</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>Namen von Familienangehörigen</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>Familienplanung</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>Familienstruktur</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>Finanzanlagen</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>Finanztransaktionen</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>Fitnesslevel</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>Absolvierte Flüge</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>Forenbeiträge</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>Geschlechter</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>Geografische Standorte</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>Amtliche Ausweise</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>HIV-Status</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>Krankenversicherungsdaten</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>Frühere Passwörter</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>Angaben zum Wohneigentum</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>Homepage-URLs</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>IMEI-Nummern</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>IMSI-Nummern</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>IP-Adressen</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>IQ-Werte</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>Einkommensstufen</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>Messenger-Kennungen</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>Bewerbungen</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>Berufsbezeichnungen</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>Spracheinstellungen</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>Koordinaten (Breiten- und Längengrad)</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>Lebenshaltungskosten</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>Kreditinformationen</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>Anmeldeverläufe</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>Daten von Treueprogrammen</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>MAC-Adressen</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>Familienstand</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>Militärdienst</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>Wiederherstellungsphrasen</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>Geburtsnamen der Mutter</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>Staatsangehörigkeiten</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>Vermögen</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>Spitznamen</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>Berufe</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>PINs</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>Elternpläne</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>Teilweise Kreditkartendaten</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>Teilweise Geburtsdaten</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>Teilweise amtliche Ausweisdaten</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>Teilweise Telefonnummern</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>Reisepassnummern</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>Passwort-Hinweise</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>Passwortstärken</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Passwörter</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>Zahlungsverläufe</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>Zahlungsmethoden</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>Personenbeschreibungen</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>Persönliche Gesundheitsdaten</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>Persönliche Interessen</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Telefonnummern</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotos</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>Postanschriften</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>Körperliche Merkmale</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>Geburtsorte</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>Parteispenden</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>Politische Ansichten</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>Private Nachrichten</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>Berufliche Fähigkeiten</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>Profilfotos</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>Profilstatistiken</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Einkäufe</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>Kaufgewohnheiten</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Ethnische Zugehörigkeit</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>Wiederherstellungs-E-Mail-Adressen</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>Beziehungsstatus</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>Religionen</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>Guthaben von Prämienprogrammen</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>SMS-Nachrichten</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>Anreden</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>Klassenstufen</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>Sicherheitsfragen und -antworten</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>Sexuelle Vorlieben</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>Sexuelle Orientierungen</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>Sendungsnummern</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>Rauchgewohnheiten</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>Soziale Kontakte</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>Social-Media-Profile</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>Sozialversicherungsnummern</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>Sozioökonomischer Status</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>Gesprochene Sprachen</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>Namen von Ehepartnern</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>Support-Tickets</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>Umfrageergebnisse</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>Angaben zu Tattoos</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>Steuerunterlagen</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>Mobilfunkanbieter</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Zeitzonen</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>Reisegewohnheiten</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>Reisepläne</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>Benutzerstatus</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>Website-URLs der Nutzer</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>Benutzernamen</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>Nebenkostenabrechnungen</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>VIP-Status</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>Fahrzeugdaten</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>Fahrzeug-Identifizierungsnummern (FIN)</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>Kfz-Kennzeichen</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>Garantieansprüche</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>Website-Aktivitäten</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>Arbeitsgewohnheiten</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>Jahre an Berufserfahrung</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>Keine Internetverbindung. Der Scanner erscheint, sobald das Gerät online ist.</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>Der Scanner hat nicht geantwortet. Versuche es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>Datenquelle: Have I Been Pwned. Das sind Datenlecks bei anderen Unternehmen, nicht bei Marlune.</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Jetzt prüfen</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Datenleck-Scanner</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>Solange dein Marlune-Abonnement aktiv ist, überwacht der Scanner deine E-Mail-Adresse auf bekannte Datenlecks.</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>Alle Datenlecks</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Betroffene Daten</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Was du tun kannst</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>Als Nächstes · 1 von %1</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Datenleck-Scanner</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>Automatische Prüfungen</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>Die Prüfungen laufen täglich; die Einstellung gilt auch auf der Marlune-Website und in jeder Marlune-App.</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>E-Mail-Benachrichtigungen</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>Eine E-Mail, wenn deine Adresse in einem neuen Datenleck auftaucht.</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Comes with an active service</source>
        <translation>Im aktiven Abonnement enthalten</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Noch nicht geprüft</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Letzte Prüfung fehlgeschlagen, wird wiederholt</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Keine Datenlecks gefunden</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>In %n Datenleck gefunden</numerusform>
            <numerusform>In %n Datenlecks gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>%n offenes Datenleck</numerusform>
            <numerusform>%n offene Datenlecks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 und %n&#xa0;weitere</numerusform>
            <numerusform>%1 und %n&#xa0;weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>Aktiviere die Zwei-Faktor-Authentifizierung bei %1, falls angeboten.</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>Ändere das Passwort bei jedem aufgeführten Dienst und überall, wo du dasselbe Passwort verwendet hast.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>Sei vorsichtig bei E-Mails, die scheinbar von diesen Diensten stammen: Betroffene Adressen erhalten mehr Phishing.</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>Aktiviere die Zwei-Faktor-Authentifizierung, wo ein Dienst sie anbietet, und nutze einen Passwort-Manager.</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>heute um&#xa0;%1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>morgen um&#xa0;%1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>gestern um&#xa0;%1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um&#xa0;%2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>Letzte Prüfung: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Nächste: %1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>Die erste Prüfung erfolgt spätestens %1. Du kannst auch jetzt schon prüfen.</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>Die erste Prüfung läuft innerhalb eines Tages. Du kannst auch jetzt schon prüfen.</translation>
    </message>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>Ändere dein Passwort bei %1 und bei jedem anderen Konto, in dem du es verwendet hast.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>Sei vorsichtig bei E-Mails, die scheinbar von %1 stammen: Betroffene Adressen erhalten mehr Phishing.</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>Prüfe deine Kontoauszüge. Wurden Kartendaten offengelegt, bitte deine Bank um eine neue Karte.</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>Rechne mit betrügerischen Anrufen und SMS. Gib einen per SMS erhaltenen Code niemals an einen Anrufer weiter.</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>Der Verbindungsaufbau hat zu lange gedauert und wurde abgebrochen. Bitte versuche es erneut oder wähle einen anderen Server.</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>Der Server hat nicht geantwortet, daher wurde die Verbindung abgebrochen. Bitte versuche einen anderen Server oder wechsle das Protokoll.</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>Die Verbindung konnte nicht hergestellt werden. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Wird verbunden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Wird getrennt</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Wird neu verbunden</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>Mein Konto</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Dein Konto</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Konto verwalten</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>MenuAppCard</name>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>Marlune öffnen, wenn du dich am Computer anmeldest</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>Im Infobereich öffnen, ohne das Fenster zu zeigen</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Dunkles Design</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Datenleck-Scanner</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>Marlune beenden</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>Chatte mit uns</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>Support erhalten</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>Deine IP-Informationen</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>Marlune auf deinen anderen Geräten</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>Abonnement</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>Datenverkehr</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>%1 in dieser Sitzung</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>VPN-Einstellungen</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>Verbirgt, dass der Datenverkehr ein VPN ist. Empfohlen.</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>Reines WireGuard, der geringste Overhead.</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>Kryptografische ID</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>Lokale Verbindungen</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>Streame auf deinen Fernseher, drucke und erreiche andere Geräte in deinem Heimnetz, während das VPN aktiv ist.</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>Trenne die Verbindung, um diese Einstellungen zu ändern.</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Automatisch verbinden</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>Beim Start von Marlune mit dem gewählten Server verbinden</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>Nur für deinen Überblick. Es ändert sonst nichts und lässt sich rückgängig machen.</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>Als erledigt markiert: %1. Nur für deinen Überblick; die Prüfungen laufen weiter wie bisher.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>Datum des Lecks</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>Betroffene Konten</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>Gefunden für</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>Gefunden am</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>Sensibles Datenleck</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>Nicht bestätigt</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Betroffene Daten</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Was passiert ist</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Was du tun kannst</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>Als nicht erledigt markieren</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>Gekürzt: Die vollständige Beschreibung ist zu lang, um sie hier anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>Alle Datenlecks</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>Alle Datenlecks für %1</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>Alle als erledigt markieren</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>&amp;Status: Getrennt</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>&amp;Status: Verbunden</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Trennen</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>Marlune &amp;anzeigen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Nach &amp;Updates suchen...</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>Marlune &amp;beenden</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>wird geprüft</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>Das Ergebnis erscheint hier in wenigen Sekunden bis Minuten.</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>ungeprüft</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Noch nicht geprüft</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>keine Prüfung</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>Automatische Prüfungen sind aus. Schalte sie ein, damit deine E-Mail-Adresse täglich geprüft wird.</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>Automatische Prüfungen sind aus. Schalte sie ein, damit %1 täglich geprüft wird.</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>Datenlecks</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Keine Datenlecks gefunden</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Letzte Prüfung fehlgeschlagen, wird wiederholt</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>alle erledigt</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>Deine Adresse wird geprüft</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>Dieselbe Einstellung gilt auf der Marlune-Website und in jeder Marlune-App.</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>Nächste Prüfung ab %1 möglich</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>Einmal pro Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 · %2 Konto</numerusform>
            <numerusform>%1 · %2 Konten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 Konto</numerusform>
            <numerusform>%1 Konten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Benutzername oder E-Mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Konto verwalten</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PageMain</name>
    <message>
        <source>Connecting...</source>
        <translation>Wird verbunden...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Wird getrennt...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Wird verbunden...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Wird getrennt...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>Kostenlose Testphase</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>Monatstarif</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>6-Monats-Tarif</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>Jahrestarif</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>3-Jahres-Tarif</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>Bezahlter Tarif</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>Testphase endet am %1</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>Bezahlt bis %1</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>Bedrohungsschutz</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>Blockiert Phishing- und Malware-Seiten, bevor sie laden, und reduziert Tracker.</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>Werbeblocker</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>Blockiert Werbung in Websites und Apps über Marlunes eigene DNS-Server.</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Aus Favoriten entfernen</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>Keine Server passen zu deiner Suche.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>Privat mit einem Klick</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>Klicke auf Verbinden. Marlune verschlüsselt alles, was dein Gerät sendet – in jedem WLAN und Mobilfunknetz.</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>Funktioniert, wo andere VPNs blockiert werden</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>Der Stealth-Modus tarnt deinen VPN-Datenverkehr, sodass er auch in Netzen durchkommt, die normale VPNs blockieren. Er ist standardmäßig aktiv.</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>Über 100 Standorte</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>Wähle ein Land und surfe, als wärst du dort. Nutze deine gewohnten Apps und Websites auch auf Reisen.</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>Stoppt Bedrohungen, bevor sie laden</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>Der Bedrohungsschutz blockiert bekannte Malware- und Phishing-Seiten, bevor dein Gerät sie öffnet.</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>Steckt deine E-Mail in einem Datenleck?</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>Der eingebaute Datenleck-Scanner prüft, ob deine Adresse in einem bekannten Datenleck aufgetaucht ist.</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>Ein Konto, 10 Geräte</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>Nutze dasselbe Konto auf Smartphone, Tablet, Computer und Fernseher – alles gleichzeitig.</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>Vertrauenswürdig seit 2010</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>Mehr als 1.000.000 Menschen haben Marlune genutzt. Jetzt bist du dran.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>Wähle deinen Tarif</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>schon Kunde?</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>Deine IP-Informationen</translation>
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
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>Der Hintergrunddienst läuft nicht</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>Der Hintergrunddienst ist nicht erreichbar</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>StoryConnectScene</name>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Wird verbunden...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>StoryStealthScene</name>
    <message>
        <source>VPN block</source>
        <translation>VPN-Sperre</translation>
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
            <numerusform>%Ln Byte/s</numerusform>
            <numerusform>%Ln Byte/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln Byte</numerusform>
            <numerusform>%Ln Byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>Eine neue Version von %1 ist verfügbar!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>%1 %2 ist jetzt verfügbar; du hast %3. Möchtest du es jetzt herunterladen?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Du bist auf dem neuesten Stand!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 ist derzeit die neueste verfügbare Version.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Update-Fehler!</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>Beim Abrufen der Update-Informationen ist ein Fehler aufgetreten. Bitte versuche es später erneut.</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Das Update konnte nicht überprüft werden</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>%1 %2 konnte nicht heruntergeladen werden. Bitte versuche es später erneut.</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 wurde heruntergeladen, ist aber nicht die Datei, die der Herausgeber signiert hat, und wurde daher nicht installiert. Auf diesem Computer wurde nichts verändert.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>Das Update ist bereit zur Installation</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>%1 %2 wurde geprüft und als %3 gespeichert. Installiere es mit deiner Paketverwaltung; %1 wird beendet, wenn du diese Meldung schließt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>%1 %2 wird heruntergeladen…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 wurde heruntergeladen, hat aber nicht die Größe, die der Update-Feed angekündigt hat, und wurde daher nicht installiert. Auf diesem Computer wurde nichts verändert.</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>%1 %2 wurde nicht heruntergeladen: Der Update-Feed beschreibt es nicht genau genug, um es prüfen zu können. Auf diesem Computer wurde nichts verändert.</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Wird vorbereitet</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Wird verbunden...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Wird getrennt...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Wird neu verbunden...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
</TS>
