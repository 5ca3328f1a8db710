<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>Zaloguj się nazwą użytkownika i hasłem VPN albo adresem e-mail i hasłem do strefy klienta – nie mieszaj tych danych. Jeśli twoja subskrypcja wygasła, odnów ją w strefie klienta.</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>Marlune nie może połączyć się z serwerem. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n&#xa0;więcej</numerusform>
            <numerusform>+%n&#xa0;więcej</numerusform>
            <numerusform>+%n&#xa0;więcej</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreachChrome</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>Dobra wiadomość: twojego adresu nie ma w żadnym znanym wycieku danych. Sprawdzamy dalej.</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>Prompty AI</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>Dokumentacja przebiegu nauki</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>Salda kont</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>Kontakty z książki adresowej</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>Grupy wiekowe</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>Wiek</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Umówione wizyty</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>Aplikacje zainstalowane na urządzeniach</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>Znaki zodiaku</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Nagrania audio</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>Tokeny uwierzytelniające</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>Awatary</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>Numery kont bankowych</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>Oceny urody</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>Dane biometryczne</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>Opisy profilu (bio)</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>Szczegóły rezerwacji</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>Dane przeglądarki (user agent)</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>Historia przeglądania</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>Preferencje zakupowe</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>Posiadanie samochodu</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>Poziomy kariery</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>Nazwy sieci komórkowych</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>Darowizny na cele charytatywne</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>Zapisy czatów</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>Obywatelstwo</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>Rozmiary odzieży</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Komentarze</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>Nazwy firm</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>Kody CVV kart płatniczych</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Karty kredytowe</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>Oceny zdolności kredytowej</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>Informacje o sytuacji kredytowej</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>Adresy portfeli kryptowalut</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>Opinie klientów</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>Kontakty z klientami</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>Historia obsługi klienta</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Daty urodzenia</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>Data śmierci</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>Informacje o zgonie</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>Instrukcje dostawy</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informacje o urządzeniu</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>Numery seryjne urządzeń</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>Dane o korzystaniu z urządzenia</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>Niepełnosprawności</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>Nazwy wyświetlane</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>Spożywanie alkoholu</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>Prawa jazdy</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>Zażywanie narkotyków</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Zarobki</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>Nawyki żywieniowe</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>Poziom wykształcenia</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>Adresy e-mail</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>Wiadomości e-mail</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>Pracodawcy</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>Status zatrudnienia</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>Zaszyfrowane klucze</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>Pochodzenie etniczne</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>Imiona członków rodziny</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>Plany rodzinne</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>Struktura rodziny</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>Inwestycje finansowe</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>Transakcje finansowe</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>Kondycja fizyczna</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>Odbyte loty</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>Posty na forach</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>Płeć</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>Lokalizacje geograficzne</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>Dokumenty tożsamości</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>Status HIV</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>Dane ubezpieczenia zdrowotnego</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>Dawne hasła</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>Posiadanie nieruchomości</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>Adresy stron domowych</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>Numery IMEI</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>Numery IMSI</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>Adresy IP</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>Poziom IQ</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>Poziom dochodów</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>Konta w komunikatorach</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>Podania o pracę</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>Stanowiska</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>Preferencje językowe</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>Współrzędne geograficzne</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>Tablice rejestracyjne</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>Koszty utrzymania</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>Informacje o pożyczkach</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>Historia logowań</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>Dane programów lojalnościowych</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>Adresy MAC</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>Stan cywilny</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>Służba wojskowa</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>Frazy mnemoniczne</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>Nazwiska panieńskie matek</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Imiona i nazwiska</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>Narodowości</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>Wartość majątku</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>Pseudonimy</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>Zawody</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>Kody PIN</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>Plany rodzicielskie</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>Częściowe dane kart płatniczych</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>Częściowe daty urodzenia</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>Częściowe dane dokumentów tożsamości</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>Częściowe numery telefonów</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>Numery paszportów</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>Podpowiedzi do haseł</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>Siła haseł</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Hasła</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>Historia płatności</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>Metody płatności</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>Opisy osobiste</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>Dane o zdrowiu</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>Zainteresowania</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Numery telefonów</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>Adresy pocztowe</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>Cechy fizyczne</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>Miejsca urodzenia</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>Darowizny polityczne</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>Poglądy polityczne</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>Prywatne wiadomości</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>Umiejętności zawodowe</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>Zdjęcia profilowe</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>Statystyki profilu</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Zakupy</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>Nawyki zakupowe</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Rasa</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>Zapasowe adresy e-mail</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>Status związku</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>Wyznanie</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>Salda programów nagród</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>Wiadomości SMS</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>Formy zwracania się</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>Klasy szkolne (poziomy)</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>Pytania i odpowiedzi zabezpieczające</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>Fetysze seksualne</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>Orientacja seksualna</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>Numery śledzenia przesyłek</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>Palenie tytoniu</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>Powiązania towarzyskie</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>Profile w mediach społecznościowych</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>Numery ubezpieczenia społecznego</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>Status społeczno-ekonomiczny</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>Znane języki</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>Imiona małżonków</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>Zgłoszenia do pomocy technicznej</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>Wyniki ankiet</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>Tatuaże</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>Dokumentacja podatkowa</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>Operator telekomunikacyjny</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Strefy czasowe</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>Nawyki podróżnicze</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>Plany podróży</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>Statusy użytkowników</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>Adresy stron użytkowników</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>Nazwy użytkowników</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>Rachunki za media</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>Status VIP</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>Dane pojazdów</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>Numery identyfikacyjne pojazdów (VIN)</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>Numery rejestracyjne pojazdów</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>Roszczenia gwarancyjne</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>Aktywność w witrynie</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>Nawyki w pracy</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>Lata doświadczenia zawodowego</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>Brak połączenia z internetem. Skaner pojawi się, gdy urządzenie będzie online.</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>Skaner nie odpowiada. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>Dane o wyciekach: Have I Been Pwned. To wycieki w innych firmach, nie w Marlune.</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Sprawdź teraz</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Skaner wycieków danych</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>Gdy twoja usługa Marlune jest aktywna, skaner sprawdza, czy twój adres e-mail pojawił się w znanych wyciekach danych.</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>Wszystkie wycieki</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Co wyciekło</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Co zrobić</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>Następny do przejrzenia · 1 z %1</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Oznacz jako przejrzany</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Skaner wycieków danych</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>Automatyczne sprawdzanie</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>Sprawdzanie odbywa się codziennie; ustawienie jest takie samo w witrynie Marlune i we wszystkich aplikacjach Marlune.</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>Powiadomienia e-mail</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>E-mail, gdy twój adres pojawi się w nowym wycieku.</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>Zmień hasło w serwisie %1 i na każdym innym koncie, na którym używasz tego samego hasła.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>Uważaj na e-maile, które wyglądają, jakby pochodziły z serwisu %1: na adresy z wycieków trafia więcej phishingu.</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>Sprawdź wyciągi bankowe. Jeśli wyciekły dane karty, poproś bank o nową kartę.</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>Spodziewaj się oszukańczych połączeń i SMS-ów. Nigdy nie podawaj rozmówcy kodu, który dostajesz SMS-em.</translation>
    </message>
    <message>
        <source>Comes with an active service</source>
        <translation>W ramach aktywnej usługi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Jeszcze nie sprawdzono</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Ostatnie sprawdzenie nie powiodło się, ponawianie</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Nie znaleziono wycieków</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>Znaleziono w %n wycieku</numerusform>
            <numerusform>Znaleziono w %n wyciekach</numerusform>
            <numerusform>Znaleziono w %n wyciekach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>%n nieprzejrzany wyciek</numerusform>
            <numerusform>%n nieprzejrzane wycieki</numerusform>
            <numerusform>%n nieprzejrzanych wycieków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 oraz jeszcze&#xa0;%n</numerusform>
            <numerusform>%1 oraz jeszcze&#xa0;%n</numerusform>
            <numerusform>%1 oraz jeszcze&#xa0;%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>Włącz weryfikację dwuetapową w serwisie %1, jeśli jest dostępna.</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>Zmień hasło w każdym wymienionym serwisie i wszędzie tam, gdzie używasz tego samego hasła.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>Uważaj na e-maile, które wyglądają, jakby pochodziły z tych serwisów: na adresy z wycieków trafia więcej phishingu.</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>Włącz weryfikację dwuetapową wszędzie, gdzie serwis ją oferuje, i korzystaj z menedżera haseł.</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>dziś o %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>jutro o %1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>wczoraj o %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>Ostatnie sprawdzenie: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Następne: %1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>Pierwsze sprawdzenie nastąpi najpóźniej %1. Możesz też sprawdzić teraz.</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>Pierwsze sprawdzenie nastąpi w ciągu doby. Możesz też sprawdzić teraz.</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>Łączenie trwało zbyt długo i zostało przerwane. Spróbuj ponownie lub wybierz inny serwer.</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>Serwer nie odpowiedział, więc połączenie zostało przerwane. Spróbuj innego serwera lub zmień protokół.</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>Nie udało się nawiązać połączenia. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Przygotowywanie</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Rozłączanie</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Ponowne łączenie</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>Moje konto</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Twoje konto</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Zarządzaj kontem</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
</context>
<context>
    <name>MenuAppCard</name>
    <message>
        <source>App</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>Otwieraj Marlune po zalogowaniu się do komputera</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Uruchamiaj zminimalizowany</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>Otwieraj w zasobniku systemowym bez pokazywania okna</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Ciemny motyw</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Zgodnie z systemem</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Skaner wycieków danych</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>Ulubione</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>Zakończ Marlune</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>Czat z nami</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>Uzyskaj pomoc</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>Informacje o twoim IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Geolokalizacja</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>Marlune na innych urządzeniach</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Mniej</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>Subskrypcja</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>Ruch</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wysyłanie</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>%1 w tej sesji</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>Ustawienia VPN</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>Ukrywa, że ruch pochodzi z VPN. Zalecane.</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>Zwykły WireGuard, najmniejszy narzut.</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>Identyfikator kryptograficzny</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>Połączenia lokalne</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>Przesyłaj obraz na telewizor, drukuj i korzystaj z innych urządzeń w sieci domowej, gdy VPN jest włączony.</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>Rozłącz VPN, aby zmienić te ustawienia.</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Automatyczne łączenie</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>Łącz z wybranym serwerem po uruchomieniu Marlune</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>Tylko na twój własny użytek. Niczego więcej nie zmienia i można to cofnąć.</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>Przejrzano %1. Tylko na twój własny użytek; sprawdzanie działa jak wcześniej.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>przed chwilą</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>Data wycieku</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>Konta w wycieku</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>Znaleziono dla</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>Data wykrycia</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Przejrzany</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>Wyciek wrażliwych danych</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>Niezweryfikowany</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Co wyciekło</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Co się stało</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Co zrobić</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>Oznacz jako nieprzejrzany</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Oznacz jako przejrzany</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>Skrócono: pełny opis jest za długi, by go tu pokazać.</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>Wszystkie wycieki</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>Wszystkie wycieki dla %1</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>Oznacz wszystkie jako przejrzane</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>&amp;Stan: Rozłączono</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>&amp;Stan: Połączono</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Rozłącz</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Połącz</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>Po&amp;każ Marlune</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Sprawdź &amp;aktualizacje...</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>&amp;Zakończ Marlune</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Ulubione</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>sprawdzanie</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Sprawdzanie…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>Wynik pojawi się tutaj w ciągu kilku sekund do kilku minut.</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>jeszcze nie sprawdzono</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Jeszcze nie sprawdzono</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>bez sprawdzania</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>Automatyczne sprawdzanie jest wyłączone. Włącz je, aby twój adres e-mail był sprawdzany codziennie.</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>Automatyczne sprawdzanie jest wyłączone. Włącz je, aby adres %1 był sprawdzany codziennie.</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>wycieków</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Nie znaleziono wycieków</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>błąd sprawdzania</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Ostatnie sprawdzenie nie powiodło się, ponawianie</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>do przejrzenia</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>przejrzane</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>Sprawdzamy twój adres</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>To samo ustawienie obowiązuje w witrynie Marlune i we wszystkich aplikacjach Marlune.</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>Kolejne sprawdzenie możliwe o %1</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>Raz na godzinę</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 · %2 konto</numerusform>
            <numerusform>%1 · %2 konta</numerusform>
            <numerusform>%1 · %2 kont</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 konto</numerusform>
            <numerusform>%1 konta</numerusform>
            <numerusform>%1 kont</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>Zgodnie z systemem</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>Zaloguj się</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Nazwa użytkownika lub e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Zarządzaj kontem</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Logowanie nie powiodło się</translation>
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
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Rozłączanie...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Rozłączanie...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>Bezpłatny okres próbny</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>Plan miesięczny</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>Plan półroczny</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>Plan roczny</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>Plan trzyletni</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>Plan płatny</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>Okres próbny kończy się %1</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>Opłacono do %1</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>Ochrona przed zagrożeniami</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>Blokuje witryny phishingowe i złośliwe, zanim się załadują, i ogranicza śledzenie.</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>Blokowanie reklam</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>Blokuje reklamy w witrynach i aplikacjach za pomocą własnych serwerów DNS Marlune.</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>Żaden serwer nie pasuje do wyszukiwania.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>Prywatność jednym kliknięciem</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>Kliknij Połącz. Marlune szyfruje wszystko, co wysyła twoje urządzenie, w każdej sieci Wi-Fi i komórkowej.</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>Działa tam, gdzie inne VPN-y są blokowane</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>Tryb Stealth maskuje ruch VPN, dzięki czemu przechodzi on przez sieci blokujące zwykłe VPN-y. Jest domyślnie włączony.</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>Ponad 100 lokalizacji</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>Wybierz kraj i przeglądaj internet jak na miejscu. W podróży korzystaj z ulubionych aplikacji i witryn jak w domu.</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>Zatrzymuje zagrożenia, zanim się załadują</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>Ochrona przed zagrożeniami blokuje znane witryny ze złośliwym oprogramowaniem i phishingiem, zanim twoje urządzenie je otworzy.</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>Czy twój e-mail był w wycieku danych?</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>Wbudowany Skaner wycieków danych sprawdza, czy twój adres pojawił się w znanym wycieku.</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>Jedno konto, 10 urządzeń</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>Korzystaj z jednego konta na telefonie, tablecie, komputerze i telewizorze – jednocześnie.</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>Zaufany od 2010 roku</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>Z Marlune skorzystało już ponad 1 000 000 osób. Teraz twoja kolej.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>Wybierz plan</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>Masz już konto?</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Geolokalizacja</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>Informacje o twoim IP</translation>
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
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>Usługa w tle nie działa</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>Nie można połączyć się z usługą w tle</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>StoryConnectScene</name>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
</context>
<context>
    <name>StoryStealthScene</name>
    <message>
        <source>VPN block</source>
        <translation>Blokada VPN</translation>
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
            <numerusform>%Ln bajtów/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln bajt</numerusform>
            <numerusform>%Ln bajty</numerusform>
            <numerusform>%Ln bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>Dostępna jest nowa wersja aplikacji %1!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>Dostępna jest wersja %2 aplikacji %1; masz wersję %3. Czy chcesz ją teraz pobrać?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Zainstaluj aktualizację</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Przypomnij później</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Masz najnowszą wersję!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 to obecnie najnowsza dostępna wersja.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Błąd aktualizacji!</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>Podczas pobierania informacji o aktualizacji wystąpił błąd. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Nie udało się zweryfikować aktualizacji</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>Nie udało się pobrać wersji %2 aplikacji %1. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>Pobrano wersję %2 aplikacji %1, ale nie jest to plik podpisany przez wydawcę, więc jej nie zainstalowano. Na tym komputerze nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>Aktualizacja jest gotowa do instalacji</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>%1 %2 została zweryfikowana i zapisana jako %3. Zainstaluj ją za pomocą menedżera pakietów; %1 zakończy działanie po zamknięciu tego komunikatu.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>Pobieranie: %1 %2…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>Pobrano wersję %2 aplikacji %1, ale nie ma ona rozmiaru zapowiedzianego w kanale aktualizacji, więc jej nie zainstalowano. Na tym komputerze nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>Nie pobrano wersji %2 aplikacji %1: kanał aktualizacji nie opisuje jej na tyle dokładnie, by można ją było sprawdzić. Na tym komputerze nic nie zostało zmienione.</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Przygotowywanie</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Łączenie...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Rozłączanie...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Ponowne łączenie...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
</context>
</TS>
