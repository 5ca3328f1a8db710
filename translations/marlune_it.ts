<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>Accedi con nome utente e password VPN, oppure con e-mail e password dell&apos;area clienti, senza mescolarli. Se il tuo abbonamento è scaduto, rinnovalo nell&apos;area clienti.</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>Marlune non è riuscito a raggiungere il server. Controlla la connessione a Internet e riprova.</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n&#xa0;altro</numerusform>
            <numerusform>+%n&#xa0;altri</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreachChrome</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>Buone notizie: il tuo indirizzo non compare in nessuna violazione nota. Continuiamo a controllare.</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>Prompt di IA</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>Carriere accademiche</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>Saldi dei conti</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>Contatti della rubrica</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>Fasce d&apos;età</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Appuntamenti</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>App installate sui dispositivi</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>Segni zodiacali</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Registrazioni audio</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>Token di autenticazione</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>Numeri di conto bancario</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>Valutazioni di bellezza</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>Dati biometrici</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>Biografie</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>Dettagli delle prenotazioni</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>Dati dello user agent del browser</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>Cronologie di navigazione</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>Preferenze di acquisto</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>Possesso di un&apos;auto</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>Livelli di carriera</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>Nomi delle reti cellulari</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>Donazioni benefiche</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>Registri delle chat</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>Stato di cittadinanza</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>Taglie di abbigliamento</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commenti</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>Nomi di aziende</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>CVV delle carte di credito</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Carte di credito</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>Punteggi di credito</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>Informazioni sulla solvibilità</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>Indirizzi di wallet di criptovalute</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>Feedback dei clienti</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>Interazioni con i clienti</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>Registri del servizio clienti</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Date di nascita</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>Date di morte</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>Stato di decesso</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>Istruzioni di consegna</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Informazioni sui dispositivi</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>Numeri di serie dei dispositivi</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>Dati di tracciamento dell&apos;uso dei dispositivi</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>Disabilità</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>Nomi visualizzati</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>Abitudini sul consumo di alcol</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>Patenti di guida</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>Consumo di droghe</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Guadagni</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>Abitudini alimentari</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>Livelli di istruzione</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>Indirizzi e-mail</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>Messaggi e-mail</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>Datori di lavoro</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>Situazione lavorativa</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>Chiavi crittografate</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>Etnie</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>Nomi dei familiari</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>Progetti familiari</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>Struttura familiare</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>Investimenti finanziari</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>Transazioni finanziarie</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>Livelli di forma fisica</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>Voli effettuati</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>Post nei forum</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>Generi</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>Posizioni geografiche</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>Documenti d&apos;identità ufficiali</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>Stato HIV</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>Informazioni sull&apos;assicurazione sanitaria</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>Password precedenti</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>Possesso di un&apos;abitazione</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>URL delle home page</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>Numeri IMEI</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>Numeri IMSI</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>Indirizzi IP</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>Livelli di QI</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>Livelli di reddito</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>Identità di messaggistica istantanea</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>Candidature di lavoro</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>Qualifiche professionali</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>Preferenze di lingua</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>Coordinate (latitudine e longitudine)</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>Targhe</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>Costo della vita</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>Informazioni sui prestiti</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>Cronologie degli accessi</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>Dati dei programmi fedeltà</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>Indirizzi MAC</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>Stato civile</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>Servizio militare</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>Frasi mnemoniche</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>Cognomi da nubile della madre</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomi</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>Nazionalità</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>Patrimonio netto</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>Soprannomi</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>Professioni</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>Progetti genitoriali</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>Dati parziali delle carte di credito</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>Date di nascita parziali</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>Documenti d&apos;identità ufficiali parziali</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>Numeri di telefono parziali</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>Numeri di passaporto</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>Suggerimenti per la password</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>Robustezza delle password</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>Cronologie dei pagamenti</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>Metodi di pagamento</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>Descrizioni personali</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>Dati sanitari personali</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>Interessi personali</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Numeri di telefono</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>Indirizzi postali</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>Caratteristiche fisiche</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>Luoghi di nascita</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>Donazioni politiche</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>Opinioni politiche</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>Messaggi privati</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>Competenze professionali</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>Foto del profilo</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>Statistiche del profilo</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Acquisti</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>Abitudini di acquisto</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Razze</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>Indirizzi e-mail di recupero</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>Situazioni sentimentali</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>Religioni</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>Saldi dei programmi a premi</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>Messaggi SMS</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>Titoli di cortesia</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>Classi scolastiche</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>Domande e risposte di sicurezza</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>Feticci sessuali</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>Orientamenti sessuali</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>Numeri di tracciamento delle spedizioni</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>Abitudini di fumo</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>Relazioni sociali</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>Profili social</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>Codici di previdenza sociale</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>Livelli socioeconomici</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>Lingue parlate</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>Nomi dei coniugi</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>Ticket di assistenza</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>Risultati di sondaggi</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>Presenza di tatuaggi</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>Dati fiscali</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>Operatore telefonico</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Fusi orari</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>Abitudini di viaggio</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>Programmi di viaggio</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>Stati degli utenti</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>URL dei siti web degli utenti</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>Nomi utente</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>Bollette</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>Stato VIP</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>Dati dei veicoli</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>Numeri di telaio (VIN)</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>Targhe dei veicoli</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>Richieste di garanzia</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>Attività sui siti web</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>Abitudini di lavoro</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>Anni di esperienza professionale</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>Nessuna connessione a Internet. Lo scanner apparirà quando il dispositivo sarà online.</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>Lo scanner non ha risposto. Riprova tra un attimo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>Dati sulle violazioni: Have I Been Pwned. Sono violazioni di altre aziende, non di Marlune.</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Controlla ora</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Scanner violazioni dati</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>Finché il tuo abbonamento Marlune è attivo, lo scanner controlla se il tuo indirizzo e-mail compare in violazioni di dati note.</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>Tutte le violazioni</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Dati esposti</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Cosa fare</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>Da esaminare · 1 di %1</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Segna come esaminata</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Scanner violazioni dati</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>Controlli automatici</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>I controlli si svolgono ogni giorno; l&apos;impostazione è la stessa sul sito di Marlune e in tutte le app Marlune.</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>Avvisi via e-mail</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>Un&apos;e-mail quando il tuo indirizzo compare in una nuova violazione.</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Comes with an active service</source>
        <translation>Incluso in un abbonamento attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Non ancora controllato</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controllo in corso…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Ultimo controllo non riuscito, nuovo tentativo</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Nessuna violazione trovata</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>Presente in %n violazione</numerusform>
            <numerusform>Presente in %n violazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>%n violazione da esaminare</numerusform>
            <numerusform>%n violazioni da esaminare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 e un&#xa0;altro</numerusform>
            <numerusform>%1 e altri&#xa0;%n</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>Attiva la verifica in due passaggi su %1, se disponibile.</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>Cambia la password di ogni servizio elencato e ovunque tu abbia usato la stessa password.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>Fai attenzione alle e-mail che sembrano provenire da questi servizi: gli indirizzi coinvolti ricevono più phishing.</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>Attiva la verifica in due passaggi dove un servizio la offre e usa un gestore di password.</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>oggi alle %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>domani alle %1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>ieri alle %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 alle %2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>Ultimo controllo: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Prossimo: %1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>Il primo controllo avverrà entro %1. Puoi anche controllare ora.</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>Il primo controllo avverrà entro un giorno. Puoi anche controllare ora.</translation>
    </message>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>Cambia la password di %1 e quella di ogni altro account in cui l&apos;hai usata.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>Fai attenzione alle e-mail che sembrano provenire da %1: gli indirizzi coinvolti ricevono più phishing.</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>Controlla gli estratti conto. Se sono stati esposti i dati della carta, chiedi alla banca una carta nuova.</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>Aspettati chiamate e SMS truffa. Non dettare mai a chi ti chiama un codice ricevuto via SMS.</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>La connessione ha richiesto troppo tempo ed è stata interrotta. Riprova o scegli un altro server.</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>Il server non ha risposto, quindi la connessione è stata interrotta. Prova un altro server o cambia protocollo.</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>Impossibile stabilire la connessione. Riprova.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Disconnessione</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Riconnessione</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>Il mio account</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Il tuo account</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Gestisci account</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Esci dall&apos;account</translation>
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
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>Apri Marlune quando accedi al computer</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Avvia ridotto a icona</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>Apri nell&apos;area di notifica senza mostrare la finestra</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Tema scuro</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globo</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Lingua di sistema</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Scanner violazioni dati</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>Preferiti</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>Esci da Marlune</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>Chatta con noi</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>Assistenza</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>Le tue informazioni IP</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Geolocalizzazione</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>Marlune sui tuoi altri dispositivi</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>Abbonamento</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>Traffico</translation>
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
        <translation>%1 in questa sessione</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>Impostazioni VPN</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>Nasconde che il traffico passa da una VPN. Consigliato.</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>WireGuard standard, con il minimo overhead.</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>ID crittografico</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>Connessioni locali</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>Trasmetti alla TV, stampa e raggiungi gli altri dispositivi della rete di casa mentre la VPN è attiva.</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>Disconnetti la VPN per modificare queste impostazioni.</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Connessione automatica</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>Connetti al server selezionato all&apos;avvio di Marlune</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>Solo per tenerne traccia. Non cambia nient&apos;altro e si può annullare.</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>Esaminata %1. Solo per tenerne traccia; i controlli continuano come prima.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>proprio ora</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>Data della violazione</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>Account coinvolti</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>Trovata per</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>Trovata il</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Esaminata</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>Violazione sensibile</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>Non verificata</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Dati esposti</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Cosa è successo</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Cosa fare</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>Segna come da esaminare</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Segna come esaminata</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>Abbreviata: la descrizione completa è troppo lunga per essere mostrata qui.</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>Tutte le violazioni</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>Tutte le violazioni relative a %1</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>Segna tutte come esaminate</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>&amp;Stato: disconnesso</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>&amp;Stato: connesso</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>&amp;Disconnetti</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connetti</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>&amp;Mostra Marlune</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>Controlla &amp;aggiornamenti...</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>&amp;Esci da Marlune</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Preferiti</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>controllo</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Controllo in corso…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>Il risultato apparirà qui tra pochi secondi o qualche minuto.</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>in attesa</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Non ancora controllato</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>I controlli automatici sono disattivati. Attivali per far controllare ogni giorno il tuo indirizzo e-mail.</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>I controlli automatici sono disattivati. Attivali per far controllare %1 ogni giorno.</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>violazioni</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>Nessuna violazione trovata</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>errore</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Ultimo controllo non riuscito, nuovo tentativo</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>da esaminare</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>esaminate</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>Controllo del tuo indirizzo</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>La stessa impostazione vale sul sito di Marlune e in tutte le app Marlune.</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>Prossimo controllo possibile alle %1</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>Una volta all&apos;ora</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 · %2 account</numerusform>
            <numerusform>%1 · %2 account</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 account</numerusform>
            <numerusform>%1 account</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Nome utente o e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Gestisci account</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Accesso non riuscito</translation>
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
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Disconnessione...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Disconnessione...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>Prova gratuita</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>Piano mensile</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>Piano semestrale</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>Piano annuale</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>Piano triennale</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>Piano a pagamento</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>La prova termina il %1</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>Pagato fino al %1</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>Protezione dalle minacce</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>Blocca i siti di phishing e malware prima che si carichino e riduce i tracker.</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>Blocco pubblicità</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>Blocca la pubblicità su siti e app tramite i server DNS di Marlune.</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>Nessun server corrisponde alla ricerca.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>Privacy con un clic</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>Fai clic su Connetti. Marlune cifra tutto ciò che il tuo dispositivo invia, su qualsiasi rete Wi-Fi o mobile.</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>Funziona dove le altre VPN vengono bloccate</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>La modalità Stealth camuffa il traffico VPN, così passa anche sulle reti che bloccano le VPN comuni. È attiva per impostazione predefinita.</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>Oltre 100 località</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>Scegli un paese e naviga come se fossi lì. In viaggio, le app e i siti di casa continuano a funzionare.</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>Blocca le minacce prima che si carichino</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>La Protezione dalle minacce blocca i siti noti di malware e phishing prima che il dispositivo li apra.</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>La tua e-mail è finita in una violazione?</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>Lo Scanner violazioni dati integrato controlla se il tuo indirizzo è comparso in una violazione nota.</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>Un account, 10 dispositivi</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>Usa lo stesso account su telefono, tablet, computer e TV, tutti insieme.</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>Affidabile dal 2010</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>Più di 1.000.000 di persone hanno usato Marlune. Ora tocca a te.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>Scegli il tuo piano</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>hai già un account?</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Geolocalizzazione</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>Le tue informazioni IP</translation>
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
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>Il servizio in background non è in esecuzione</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>Impossibile raggiungere il servizio in background</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>StoryConnectScene</name>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
</context>
<context>
    <name>StoryStealthScene</name>
    <message>
        <source>VPN block</source>
        <translation>Blocco VPN</translation>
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
            <numerusform>%Ln byte/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>È disponibile una nuova versione di %1!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>%1 %2 è ora disponibile; hai la versione %3. Vuoi scaricarla adesso?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Hai già l&apos;ultima versione!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>%1 %2 è attualmente la versione più recente disponibile.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Errore di aggiornamento!</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>Si è verificato un errore durante il recupero delle informazioni sull&apos;aggiornamento. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Impossibile verificare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>Impossibile scaricare %1 %2. Riprova più tardi.</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 è stato scaricato, ma non è il file firmato dal suo editore, quindi non è stato installato. Su questo computer non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>L&apos;aggiornamento è pronto per l&apos;installazione</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>%1 %2 è stato verificato e salvato come %3. Installalo con il tuo gestore di pacchetti; %1 si chiuderà quando chiudi questo messaggio.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>Download di %1 %2 in corso…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 è stato scaricato, ma non ha la dimensione annunciata dal feed degli aggiornamenti, quindi non è stato installato. Su questo computer non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>%1 %2 non è stato scaricato: il feed degli aggiornamenti non lo descrive abbastanza da poterlo verificare. Su questo computer non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Preparazione</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Disconnessione...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Riconnessione...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
</context>
</TS>
