<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>VPN kullanıcı adınız ve VPN parolanızla ya da müşteri paneli e-posta adresiniz ve parolanızla oturum açın; ikisini karıştırmayın. Aboneliğiniz sona erdiyse müşteri panelinden yenileyin.</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>Marlune sunucuya ulaşamadı. İnternet bağlantınızı kontrol edip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n&#xa0;daha</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreachChrome</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>İyi haber: adresiniz bilinen hiçbir veri ihlalinde yok. Kontrol etmeye devam ediyoruz.</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>Yapay zekâ istemleri</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>Akademik kayıtlar</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>Hesap bakiyeleri</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>Adres defteri kişileri</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>Yaş grupları</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>Yaşlar</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Randevular</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>Cihazlarda yüklü uygulamalar</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>Burçlar</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>Ses kayıtları</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>Kimlik doğrulama belirteçleri</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>Avatarlar</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>Banka hesap numaraları</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>Güzellik puanları</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>Biyometrik veriler</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>Profil biyografileri</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>Rezervasyon bilgileri</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>Tarayıcı kullanıcı aracısı bilgileri</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>Tarama geçmişleri</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>Satın alma tercihleri</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>Araç sahipliği durumları</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>Kariyer seviyeleri</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>Mobil ağ adları</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>Hayır bağışları</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>Sohbet kayıtları</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>Vatandaşlık durumları</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>Giysi bedenleri</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Yorumlar</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>Şirket adları</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>Kredi kartı CVV kodları</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Kredi kartları</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>Kredi puanları</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>Kredi durumu bilgileri</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>Kripto para cüzdanı adresleri</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>Müşteri geri bildirimleri</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>Müşteri etkileşimleri</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>Müşteri hizmetleri kayıtları</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>Doğum tarihleri</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>Ölüm tarihi</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>Vefat durumları</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>Teslimat talimatları</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>Cihaz bilgileri</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>Cihaz seri numaraları</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>Cihaz kullanım takip verileri</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>Engellilik durumları</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>Görünen adlar</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>Alkol kullanımı alışkanlıkları</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>Sürücü belgeleri</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>Uyuşturucu kullanımı alışkanlıkları</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Kazançlar</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>Beslenme alışkanlıkları</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>Eğitim düzeyleri</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>E-posta adresleri</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>E-posta iletileri</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>İşverenler</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>İstihdam durumları</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>Şifrelenmiş anahtarlar</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>Etnik kökenler</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>Aile üyelerinin adları</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>Aile planları</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>Aile yapısı</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>Finansal yatırımlar</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>Finansal işlemler</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>Kondisyon düzeyleri</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>Yapılan uçuşlar</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>Forum gönderileri</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>Cinsiyetler</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>Coğrafi konumlar</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>Resmî kimlik belgeleri</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>HIV durumları</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>Sağlık sigortası bilgileri</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>Eski parolalar</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>Ev sahipliği durumları</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>Ana sayfa URL&apos;leri</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>IMEI numaraları</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>IMSI numaraları</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>IP adresleri</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>IQ düzeyleri</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>Gelir düzeyleri</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>Anlık mesajlaşma hesapları</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>İş başvuruları</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>Unvanlar</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>Dil tercihleri</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>Enlem ve boylam çiftleri</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>Plakalar</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>Yaşam maliyetleri</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>Kredi bilgileri</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>Oturum açma geçmişleri</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>Sadakat programı bilgileri</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>MAC adresleri</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>Medeni durumlar</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>Askerlik hizmeti</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>Anımsatıcı ifadeler</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>Annelerin kızlık soyadları</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Adlar</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>Uyruklar</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>Net varlıklar</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>Takma adlar</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>Meslekler</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>PIN kodları</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>Ebeveynlik planları</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>Kısmi kredi kartı verileri</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>Kısmi doğum tarihleri</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>Kısmi resmî kimlik bilgileri</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>Kısmi telefon numaraları</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>Pasaport numaraları</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>Parola ipuçları</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>Parola güçleri</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>Parolalar</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>Ödeme geçmişleri</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>Ödeme yöntemleri</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>Kişisel açıklamalar</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>Kişisel sağlık verileri</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>Kişisel ilgi alanları</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>Telefon numaraları</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Fotoğraflar</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>Posta adresleri</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>Fiziksel özellikler</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>Doğum yerleri</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>Siyasi bağışlar</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>Siyasi görüşler</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>Özel mesajlar</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>Mesleki beceriler</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>Profil fotoğrafları</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>Profil istatistikleri</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Satın alımlar</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>Satın alma alışkanlıkları</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>Irklar</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>Kurtarma e-posta adresleri</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>İlişki durumları</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>Dinler</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>Ödül programı bakiyeleri</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>SMS mesajları</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>Hitap şekilleri</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>Okul sınıfları (sınıf düzeyleri)</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>Güvenlik soruları ve yanıtları</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>Cinsel fetişler</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>Cinsel yönelimler</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>Gönderi takip numaraları</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>Sigara kullanımı alışkanlıkları</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>Sosyal bağlantılar</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>Sosyal medya profilleri</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>Sosyal güvenlik numaraları</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>Sosyoekonomik düzeyler</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>Konuşulan diller</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>Eşlerin adları</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>Destek talepleri</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>Anket sonuçları</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>Dövme durumu</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>Vergi kayıtları</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>Telekomünikasyon operatörü</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>Saat dilimleri</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>Seyahat alışkanlıkları</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>Seyahat planları</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>Kullanıcı durumları</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>Kullanıcı web sitesi URL&apos;leri</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>Kullanıcı adları</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>Hizmet faturaları</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>VIP durumları</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>Araç bilgileri</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>Araç kimlik numaraları (VIN)</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>Araç tescil plakaları</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>Garanti talepleri</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>Web sitesi etkinliği</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>Çalışma alışkanlıkları</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>Mesleki deneyim yılları</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>İnternet bağlantısı yok. Cihaz çevrimiçi olduğunda ihlal tarayıcısı görünür.</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>İhlal tarayıcısı yanıt vermedi. Birazdan yeniden deneyin.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Yeniden dene</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>İhlal verileri: Have I Been Pwned. Bunlar Marlune&apos;da değil, başka şirketlerde yaşanan ihlallerdir.</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Şimdi kontrol et</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Veri İhlali Tarayıcısı</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>Marlune hizmetiniz etkin olduğu sürece ihlal tarayıcısı, e-posta adresinizi bilinen veri ihlallerine karşı izler.</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>Tüm ihlaller</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Neler açığa çıktı</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Ne yapmalı</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>Sıradaki inceleme · 1/%1</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>İncelendi olarak işaretle</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Veri İhlali Tarayıcısı</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>Otomatik kontroller</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>Kontroller her gün yapılır; ayar Marlune web sitesinde ve tüm Marlune uygulamalarında aynıdır.</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>E-posta uyarıları</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>Adresiniz yeni bir ihlalde görünürse size e-posta gönderilir.</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>%1 parolanızı ve bu parolayı kullandığınız diğer tüm hesapların parolalarını değiştirin.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>%1 kaynaklı gibi görünen e-postalara dikkat edin: ihlale uğrayan adreslere daha çok kimlik avı e-postası gelir.</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>Banka hesap hareketlerinizi kontrol edin. Kart bilgileriniz açığa çıktıysa bankanızdan yeni kart isteyin.</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>Dolandırıcılık amaçlı arama ve mesajlara hazırlıklı olun. SMS ile gelen bir kodu arayan kişiye asla söylemeyin.</translation>
    </message>
    <message>
        <source>Comes with an active service</source>
        <translation>Etkin bir hizmetle birlikte gelir</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Henüz kontrol edilmedi</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Kontrol ediliyor…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Son kontrol başarısız oldu, yeniden deneniyor</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>İhlal bulunamadı</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>%n ihlalde bulundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>%n incelenmemiş ihlal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 ve %n&#xa0;tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>%1 destekliyorsa orada iki adımlı doğrulamayı açın.</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>Listelenen her hizmetin parolasını ve aynı parolayı kullandığınız diğer her yerdeki parolayı değiştirin.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>Bu hizmetlerden geliyormuş gibi görünen e-postalara dikkat edin: ihlale uğrayan adreslere daha çok kimlik avı e-postası gelir.</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>Sunan her hizmette iki adımlı doğrulamayı açın ve bir parola yöneticisi kullanın.</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>bugün saat %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>yarın saat %1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>dün saat %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 saat %2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>Son kontrol: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>Sonraki: %1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>İlk kontrol en geç %1 yapılır. Dilerseniz şimdi de kontrol edebilirsiniz.</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>İlk kontrol bir gün içinde yapılır. Dilerseniz şimdi de kontrol edebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>Bağlantı çok uzun sürdüğü için durduruldu. Lütfen yeniden deneyin veya başka bir sunucu seçin.</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>Sunucu yanıt vermediği için bağlantı durduruldu. Lütfen başka bir sunucu deneyin veya protokolü değiştirin.</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>Bağlantı kurulamadı. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Hazırlanıyor</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Bağlanıyor</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>Bağlantı kesiliyor</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>Yeniden bağlanıyor</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Favorilerden kaldır</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Favorilere ekle</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>Hesabım</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>Hesabınız</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Hesabı yönet</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Oturumu kapat</translation>
    </message>
</context>
<context>
    <name>MenuAppCard</name>
    <message>
        <source>App</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Oturum açıldığında başlat</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>Bilgisayarınızda oturum açtığınızda Marlune&apos;u aç</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Simge durumunda başlat</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>Pencereyi göstermeden sistem tepsisinde aç</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Koyu tema</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Küre</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>Veri İhlali Tarayıcısı</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Güncellemeleri denetle…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>Marlune&apos;dan çık</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>Bizimle sohbet edin</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>Destek alın</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>IP bilgileriniz</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Sağlayıcı</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>Diğer cihazlarınızda Marlune</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Daha az</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>Abonelik</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>Trafik</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndirme</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Yükleme</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>Bu oturumda %1</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>VPN ayarları</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>Trafiğin VPN olduğunu gizler. Önerilir.</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>Yalın WireGuard, en az ek yük.</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>Kriptografik kimlik</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>Yerel bağlantılar</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>VPN açıkken televizyonunuza yayın yapın, yazdırın ve ev ağınızdaki diğer cihazlara erişin.</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>Bu ayarları değiştirmek için bağlantıyı kesin.</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>Otomatik bağlan</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>Marlune açıldığında seçili sunucuya bağlan</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>Yalnızca kendi takibiniz içindir. Başka hiçbir şeyi değiştirmez ve geri alınabilir.</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>İncelendi: %1. Yalnızca kendi takibiniz içindir; kontroller eskisi gibi sürer.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>az önce</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>İhlal tarihi</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>Etkilenen hesaplar</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>Bulunan adres</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>Bulunma tarihi</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>İncelendi</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>Hassas ihlal</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>Doğrulanmadı</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>Neler açığa çıktı</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Ne oldu</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Ne yapmalı</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>İncelenmedi olarak işaretle</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>İncelendi olarak işaretle</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>Kısaltıldı: açıklamanın tamamı burada gösterilemeyecek kadar uzun.</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>Tüm ihlaller</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>%1 için tüm ihlaller</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>Tümünü incelendi olarak işaretle</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>&amp;Durum: Bağlı değil</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>&amp;Durum: Bağlı</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>Bağlantıyı &amp;kes</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Bağlan</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>Marlune&apos;u &amp;göster</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>G&amp;üncellemeleri denetle...</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>Marlune&apos;dan &amp;çık</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Son kullanılanlar</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>kontrol ediliyor</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Kontrol ediliyor…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>Sonuç birkaç saniye ile birkaç dakika içinde burada görünür.</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>henüz kontrol edilmedi</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Henüz kontrol edilmedi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>kontrol yok</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>Otomatik kontroller kapalı. E-posta adresinizin her gün kontrol edilmesi için bunları açın.</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>Otomatik kontroller kapalı. %1 adresinin her gün kontrol edilmesi için bunları açın.</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>ihlal</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>İhlal bulunamadı</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>kontrol başarısız</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>Son kontrol başarısız oldu, yeniden deneniyor</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>incelenecek</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>tümü incelendi</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>Adresiniz kontrol ediliyor</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>Aynı ayar Marlune web sitesinde ve tüm Marlune uygulamalarında geçerlidir.</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>Sonraki kontrol için en erken: %1</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>Saatte bir</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 · %2 hesap</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 hesap</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>Kullanıcı adı veya e-posta</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>Hesabı yönet</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Oturum açılamadı</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>PageMain</name>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Bağlantı kesiliyor...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Bağlantı kesiliyor...</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>Ücretsiz deneme</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>Aylık plan</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>6 aylık plan</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>Yıllık plan</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>3 yıllık plan</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>Ücretli plan</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>Deneme süresi %1 tarihinde bitiyor</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>%1 tarihine kadar ödendi</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>Tehdit koruması</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>Kimlik avı ve kötü amaçlı yazılım sitelerini yüklenmeden engeller, izleyicileri azaltır.</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>Reklam engelleyici</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>Marlune&apos;un kendi DNS sunucuları aracılığıyla web sitelerindeki ve uygulamalardaki reklamları engeller.</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>Favorilerden kaldır</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>Favorilere ekle</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>Aramanızla eşleşen sunucu yok.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>Tek tıkla gizlilik</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>Bağlan&apos;a tıklayın. Marlune, cihazınızın gönderdiği her şeyi her Wi-Fi veya mobil ağda şifreler.</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>Diğer VPN&apos;lerin engellendiği yerlerde çalışır</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>Stealth modu VPN trafiğinizi gizler; böylece sıradan VPN&apos;leri engelleyen ağlardan da geçer. Varsayılan olarak açıktır.</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>100&apos;den fazla konum</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>Bir ülke seçin ve oradaymış gibi gezinin. Seyahatteyken de alıştığınız uygulamalar ve siteler çalışmaya devam etsin.</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>Tehditleri yüklenmeden durdurur</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>Tehdit koruması, bilinen kötü amaçlı yazılım ve kimlik avı sitelerini cihazınız açmadan önce engeller.</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>E-posta adresiniz bir veri ihlalinde mi?</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>Yerleşik Veri İhlali Tarayıcısı, adresinizin bilinen bir veri ihlalinde yer alıp almadığını kontrol eder.</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>Tek hesap, 10 cihaz</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>Aynı hesabı telefonunuzda, tabletinizde, bilgisayarınızda ve televizyonunuzda aynı anda kullanın.</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>2010&apos;dan beri güvenilir</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>1.000.000&apos;dan fazla kişi Marlune&apos;u kullandı. Şimdi sıra sizde.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>Planınızı seçin</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>Zaten hesabınız var mı?</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Sağlayıcı</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>IP BİLGİLERİNİZ</translation>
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
        <translation>Bilinmeyen hata</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>Arka plan hizmeti çalışmıyor</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>Arka plan hizmetine ulaşılamıyor</translation>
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
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>StoryConnectScene</name>
    <message>
        <source>Disconnected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
</context>
<context>
    <name>StoryStealthScene</name>
    <message>
        <source>VPN block</source>
        <translation>VPN engeli</translation>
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
            <numerusform>%Ln bayt/sn</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln bayt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>Yazılım güncellemesi</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>%1 için yeni bir sürüm var!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>%1 %2 kullanıma sunuldu; sizdeki sürüm %3. Şimdi indirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Güncellemeyi yükle</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Daha sonra hatırlat</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Bu sürümü atla</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>Güncelsiniz!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>Şu anda mevcut en yeni sürüm: %1 %2.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>Güncelleme hatası!</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>Güncelleme bilgileri alınırken bir hata oluştu. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>Güncelleme doğrulanamadı</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>%1 %2 indirilemedi. Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 indirildi ancak yayıncısının imzaladığı dosya olmadığı için yüklenmedi. Bu bilgisayarda hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>Güncelleme yüklenmeye hazır</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>%1 %2 doğrulandı ve %3 olarak kaydedildi. Paket yöneticinizle yükleyin; bu iletiyi kapattığınızda %1 kapanır.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>%1 %2 indiriliyor…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>%1 %2 indirildi ancak boyutu güncelleme akışında duyurulan boyut olmadığı için yüklenmedi. Bu bilgisayarda hiçbir şey değiştirilmedi.</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>%1 %2 indirilmedi: güncelleme akışı onu doğrulanabilecek kadar ayrıntılı tanımlamıyor. Bu bilgisayarda hiçbir şey değiştirilmedi.</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>Hazırlanıyor</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>Bağlanıyor...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Bağlantı kesiliyor...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Yeniden bağlanıyor...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
</context>
</TS>
