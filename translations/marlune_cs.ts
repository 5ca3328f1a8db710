<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>Přihlaste se uživatelským jménem a heslem k VPN, nebo e-mailem a heslem do zákaznické zóny, ne jejich kombinací. Pokud vaše předplatné skončilo, obnovte ho v zákaznické zóně.</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>Marlune se nepodařilo spojit se serverem. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n&#xa0;další</numerusform>
            <numerusform>+%n&#xa0;další</numerusform>
            <numerusform>+%n&#xa0;dalších</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreachChrome</name>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>Dobrá zpráva: vaše adresa není v žádném známém úniku dat. Kontrolujeme dál.</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>Prompty pro AI</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>Studijní záznamy</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>Zůstatky na účtech</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>Kontakty z adresáře</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>Věkové skupiny</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>Věk</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Schůzky</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>Aplikace nainstalované v zařízeních</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>Znamení zvěrokruhu</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Zvukové nahrávky</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>Ověřovací tokeny</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>Avatary</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>Čísla bankovních účtů</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>Hodnocení vzhledu</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>Biometrické údaje</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>Profilové medailonky</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>Údaje o rezervacích</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>Údaje o prohlížeči (user agent)</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>Historie prohlížení</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>Nákupní preference</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>Vlastnictví automobilu</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>Kariérní úrovně</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>Názvy mobilních sítí</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>Dary na charitu</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>Záznamy chatů</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>Státní občanství</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>Velikosti oblečení</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentáře</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>Názvy firem</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>Kódy CVV platebních karet</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Platební karty</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>Úvěrová skóre</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>Informace o úvěruschopnosti</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>Adresy kryptoměnových peněženek</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>Zpětná vazba zákazníků</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>Komunikace se zákazníky</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>Záznamy zákaznického servisu</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Data narození</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>Datum úmrtí</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>Informace o úmrtí</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>Pokyny k doručení</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informace o zařízení</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>Sériová čísla zařízení</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>Data o používání zařízení</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>Zdravotní postižení</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>Zobrazovaná jména</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>Konzumace alkoholu</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>Řidičské průkazy</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>Užívání drog</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Výdělky</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>Stravovací návyky</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>Dosažené vzdělání</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>E-mailové adresy</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>E-mailové zprávy</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>Zaměstnavatelé</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>Pracovní poměr</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>Šifrované klíče</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>Etnický původ</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>Jména rodinných příslušníků</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>Rodinné plány</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>Složení rodiny</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>Finanční investice</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>Finanční transakce</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>Fyzická kondice</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>Uskutečněné lety</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>Příspěvky ve fórech</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>Pohlaví</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>Zeměpisné polohy</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>Úřední doklady totožnosti</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>HIV status</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>Údaje o zdravotním pojištění</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>Dřívější hesla</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>Vlastnictví bydlení</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>Adresy domovských stránek</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>Čísla IMEI</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>Čísla IMSI</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>IP adresy</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>Hodnoty IQ</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>Výše příjmů</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>Účty v komunikátorech</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>Žádosti o zaměstnání</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>Pracovní pozice</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>Jazykové preference</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>Zeměpisné souřadnice</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>Poznávací značky</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>Životní náklady</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>Informace o půjčkách</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>Historie přihlášení</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>Údaje věrnostních programů</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>MAC adresy</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>Rodinný stav</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>Vojenská služba</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>Mnemotechnické fráze</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>Rodná příjmení matek</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Jména</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>Národnosti</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>Čisté jmění</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>Přezdívky</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>Povolání</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>PIN kódy</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>Plány rodičovství</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>Částečné údaje platebních karet</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>Částečná data narození</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>Částečné údaje úředních dokladů</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>Částečná telefonní čísla</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>Čísla pasů</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>Nápovědy k heslům</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>Síla hesel</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Hesla</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>Historie plateb</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>Platební metody</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>Osobní popisy</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>Osobní zdravotní údaje</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>Osobní zájmy</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Telefonní čísla</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>Poštovní adresy</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>Tělesné znaky</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>Místa narození</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>Politické dary</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>Politické názory</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>Soukromé zprávy</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>Odborné dovednosti</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>Profilové fotografie</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>Statistiky profilu</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Nákupy</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>Nákupní zvyklosti</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Rasa</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>Záložní e-mailové adresy</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>Stav vztahu</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>Náboženské vyznání</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>Zůstatky bonusových programů</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>Zprávy SMS</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>Oslovení</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>Školní ročníky (třídy)</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>Bezpečnostní otázky a odpovědi</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>Sexuální fetiše</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>Sexuální orientace</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>Čísla pro sledování zásilek</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>Kouření</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>Sociální vazby</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>Profily na sociálních sítích</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>Čísla sociálního zabezpečení</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>Socioekonomické postavení</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>Ovládané jazyky</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>Jména manželských partnerů</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>Požadavky na podporu</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>Výsledky průzkumů</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>Tetování</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>Daňové záznamy</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>Telekomunikační operátor</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Časová pásma</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>Cestovní zvyklosti</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>Cestovní plány</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>Stavy uživatelů</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>Adresy webů uživatelů</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>Uživatelská jména</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>Vyúčtování energií</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>VIP status</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>Údaje o vozidlech</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>Identifikační čísla vozidel (VIN)</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>Registrační značky vozidel</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>Reklamace</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>Aktivita na webu</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>Pracovní návyky</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>Roky praxe</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>Žádné připojení k internetu. Skener úniků se zobrazí, jakmile bude zařízení online.</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>Skener úniků neodpověděl. Zkuste to za chvíli znovu.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>Údaje o únicích: Have I Been Pwned. Jde o úniky u jiných firem, ne u Marlune.</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Zkontrolovat</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Skener úniků dat</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>Dokud je vaše služba Marlune aktivní, hlídá skener úniků vaši e-mailovou adresu ve známých únicích dat.</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>Všechny úniky</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Co uniklo</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Co dělat</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>Další k prohlédnutí · 1 z %1</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Označit jako prohlédnuté</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Skener úniků dat</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>Automatické kontroly</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>Kontroly probíhají každý den; nastavení je stejné na webu Marlune i ve všech aplikacích Marlune.</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>Upozornění e-mailem</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>E-mail, když se vaše adresa objeví v novém úniku.</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>Změňte heslo ke službě %1 i u všech dalších účtů, kde jste ho použili.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>Dávejte pozor na e-maily, které vypadají, že jsou od služby %1: na uniklé adresy chodí víc phishingu.</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>Zkontrolujte výpisy z účtu. Pokud unikly údaje o kartě, požádejte banku o novou kartu.</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>Počítejte s podvodnými hovory a SMS. Kód, který vám přišel v SMS, nikdy nikomu do telefonu nesdělujte.</translation>
    </message>
    <message>
        <source>Comes with an active service</source>
        <translation>Součást aktivní služby</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Zatím nezkontrolováno</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Kontroluje se…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Poslední kontrola selhala, zkouší se znovu</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Žádné úniky nenalezeny</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>Nalezeno v %n úniku</numerusform>
            <numerusform>Nalezeno v %n únicích</numerusform>
            <numerusform>Nalezeno v %n únicích</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>%n neprohlédnutý únik</numerusform>
            <numerusform>%n neprohlédnuté úniky</numerusform>
            <numerusform>%n neprohlédnutých úniků</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 a ještě&#xa0;%n</numerusform>
            <numerusform>%1 a ještě&#xa0;%n</numerusform>
            <numerusform>%1 a ještě&#xa0;%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>Zapněte dvoufázové ověření na webu %1, pokud ho nabízí.</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>Změňte heslo u každé uvedené služby i všude jinde, kde jste použili stejné heslo.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>Dávejte pozor na e-maily, které vypadají, že jsou od těchto služeb: na uniklé adresy chodí víc phishingu.</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>Zapněte dvoufázové ověření všude, kde ho služba nabízí, a používejte správce hesel.</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>dnes v %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>zítra v %1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>včera v %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 v %2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>Poslední kontrola: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Další: %1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>První kontrola proběhne nejpozději %1. Zkontrolovat můžete i hned.</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>První kontrola proběhne do jednoho dne. Zkontrolovat můžete i hned.</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>Připojování trvalo příliš dlouho, a proto bylo zastaveno. Zkuste to prosím znovu nebo zvolte jiný server.</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>Server neodpověděl, a proto bylo připojení zastaveno. Zkuste prosím jiný server nebo změňte protokol.</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>Připojení se nepodařilo navázat. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Připojování</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Odpojování</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Opětovné připojování</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Odebrat z oblíbených</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Přidat do oblíbených</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>Můj účet</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Váš účet</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Spravovat účet</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Odhlásit se</translation>
    </message>
</context>
<context>
    <name>MenuAppCard</name>
    <message>
        <source>App</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Spouštět po přihlášení</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>Otevřít Marlune po přihlášení k počítači</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Spouštět minimalizovaně</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>Otevřít v oznamovací oblasti bez zobrazení okna</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tmavý motiv</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Glóbus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Podle systému</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Skener úniků dat</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>Oblíbené</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Zkontrolovat aktualizace…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>Ukončit Marlune</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>Chat s námi</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>Získat podporu</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>Informace o vaší IP adrese</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Poskytovatel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>Marlune na dalších zařízeních</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Méně</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Více</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>Předplatné</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>Přenos dat</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stahování</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Odesílání</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>%1 v této relaci</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>Nastavení VPN</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>Skryje, že jde o provoz VPN. Doporučeno.</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>Čistý WireGuard s nejmenší režií.</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>Kryptografické ID</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>Místní připojení</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>Streamujte do televize, tiskněte a používejte další zařízení v domácí síti, i když je VPN zapnutá.</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>Chcete-li tato nastavení změnit, odpojte VPN.</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Automatické připojení</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>Po spuštění Marlune se připojit k vybranému serveru</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>Jen pro váš přehled. Nic dalšího se tím nemění a lze to vrátit.</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>Prohlédnuto %1. Jen pro váš přehled; kontroly pokračují jako dřív.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>právě teď</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>Datum úniku</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>Zasažené účty</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>Nalezeno pro</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>Zjištěno</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Prohlédnutý</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>Citlivý únik</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>Neověřeno</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Co uniklo</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Co se stalo</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Co dělat</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>Označit jako neprohlédnuté</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Označit jako prohlédnuté</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>Zkráceno: celý popis je příliš dlouhý, aby se zde zobrazil.</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>Všechny úniky</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>Všechny úniky pro %1</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>Označit vše jako prohlédnuté</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>&amp;Stav: Odpojeno</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>&amp;Stav: Připojeno</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Odpojit</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Připojit</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>&amp;Zobrazit Marlune</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Nastavení…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Zkontrolovat &amp;aktualizace...</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>&amp;Ukončit Marlune</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Nedávné</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Oblíbené</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>kontrola</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Kontroluje se…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>Výsledek se tu zobrazí během několika sekund až minut.</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>zatím nezkontrolováno</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Zatím nezkontrolováno</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>bez kontrol</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>Automatické kontroly jsou vypnuté. Zapněte je a vaše e-mailová adresa se bude kontrolovat každý den.</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>Automatické kontroly jsou vypnuté. Zapněte je a adresa %1 se bude kontrolovat každý den.</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>úniků</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Žádné úniky nenalezeny</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>kontrola selhala</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Poslední kontrola selhala, zkouší se znovu</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>k prohlédnutí</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>vše prohlédnuto</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>Kontrolujeme vaši adresu</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>Stejné nastavení platí na webu Marlune i ve všech aplikacích Marlune.</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>Další kontrola možná v %1</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>Jednou za hodinu</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 · %2 účet</numerusform>
            <numerusform>%1 · %2 účty</numerusform>
            <numerusform>%1 · %2 účtů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 účet</numerusform>
            <numerusform>%1 účty</numerusform>
            <numerusform>%1 účtů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Uživatelské jméno nebo e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Spravovat účet</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Přihlášení se nezdařilo</translation>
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
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Odpojování...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Odpojit</translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Odpojování...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>Zkušební období zdarma</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>Měsíční tarif</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>Půlroční tarif</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>Roční tarif</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>Tříletý tarif</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>Placený tarif</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>Zkušební období končí %1</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>Zaplaceno do %1</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>Ochrana před hrozbami</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>Blokuje phishingové a škodlivé weby ještě před načtením a omezuje sledovací prvky.</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>Blokování reklam</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>Blokuje reklamy na webech a v aplikacích pomocí vlastních serverů DNS Marlune.</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Odebrat z oblíbených</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Přidat do oblíbených</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>Hledání neodpovídá žádný server.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>Soukromí jedním kliknutím</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>Klikněte na Připojit. Marlune zašifruje vše, co vaše zařízení odesílá, v jakékoli síti Wi-Fi i mobilní síti.</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>Funguje i tam, kde jsou jiné VPN blokované</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>Režim Stealth maskuje váš provoz VPN, takže projde i sítěmi, které běžné VPN blokují. Je zapnutý ve výchozím nastavení.</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>100+ lokalit</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>Vyberte zemi a prohlížejte web, jako byste tam byli. Na cestách vám budou fungovat vaše domácí aplikace a weby.</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>Zastaví hrozby ještě před načtením</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>Ochrana před hrozbami blokuje známé škodlivé a phishingové weby dřív, než je vaše zařízení otevře.</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>Byl váš e-mail v úniku dat?</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>Vestavěný Skener úniků dat ověří, zda se vaše adresa objevila ve známém úniku.</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>Jeden účet, 10 zařízení</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>Používejte stejný účet v telefonu, tabletu, počítači i televizi – na všech zároveň.</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>Důvěřují nám od roku 2010</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>Marlune už použilo více než 1 000 000 lidí. Teď je řada na vás.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>Vyberte si tarif</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>Už máte účet?</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Poloha</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Poskytovatel</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>Informace o vaší IP adrese</translation>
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
        <translation>Neznámá chyba</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>Služba na pozadí neběží</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>Nelze se spojit se službou na pozadí</translation>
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
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>StoryConnectScene</name>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
</context>
<context>
    <name>StoryStealthScene</name>
    <message>
        <source>VPN block</source>
        <translation>Blokace VPN</translation>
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
            <numerusform>%Ln bajt/s</numerusform>
            <numerusform>%Ln bajty/s</numerusform>
            <numerusform>%Ln bajtů/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln bajt</numerusform>
            <numerusform>%Ln bajty</numerusform>
            <numerusform>%Ln bajtů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>Aktualizace softwaru</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>Je k dispozici nová verze aplikace %1!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>Verze %2 aplikace %1 je nyní k dispozici; máte verzi %3. Chcete ji stáhnout hned?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Nainstalovat aktualizaci</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Připomenout později</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Přeskočit tuto verzi</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Máte nejnovější verzi!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>Verze %2 aplikace %1 je aktuálně nejnovější dostupná verze.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Chyba aktualizace!</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>Při načítání informací o aktualizaci došlo k chybě. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Aktualizaci se nepodařilo ověřit</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>Verzi %2 aplikace %1 se nepodařilo stáhnout. Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>Verze %2 aplikace %1 byla stažena, ale neodpovídá souboru, který vydavatel podepsal, a proto nebyla nainstalována. V tomto počítači se nic nezměnilo.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>Aktualizace je připravena k instalaci</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>%1 %2 byl ověřen a uložen jako %3. Nainstalujte jej pomocí správce balíčků; %1 se ukončí, jakmile zavřete tuto zprávu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>Stahuje se %1 %2…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>Verze %2 aplikace %1 byla stažena, ale nemá velikost, kterou ohlásil zdroj aktualizací, a proto nebyla nainstalována. V tomto počítači se nic nezměnilo.</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>Verze %2 aplikace %1 nebyla stažena: zdroj aktualizací ji nepopisuje dost přesně na to, aby ji bylo možné ověřit. V tomto počítači se nic nezměnilo.</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Příprava</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Odpojování...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Opětovné připojování...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
</TS>
