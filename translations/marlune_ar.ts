<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>سجّل الدخول باسم مستخدم VPN وكلمة مرور VPN، أو بالبريد الإلكتروني وكلمة المرور الخاصين بمنطقة العملاء، دون الخلط بينهما. إذا انتهى اشتراكك، فجدّده في منطقة العملاء.</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>تعذّر على Marlune الوصول إلى الخادم. تحقّق من اتصالك بالإنترنت وحاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>‏+%Ln&#xa0;أخرى</numerusform>
            <numerusform>‏+%Ln&#xa0;أخرى</numerusform>
            <numerusform>‏+%Ln&#xa0;أخريان</numerusform>
            <numerusform>‏+%Ln&#xa0;أخرى</numerusform>
            <numerusform>‏+%Ln&#xa0;أخرى</numerusform>
            <numerusform>‏+%Ln&#xa0;أخرى</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreachChrome</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>أخبار سارة: عنوانك غير موجود في أي تسريب بيانات معروف. نواصل الفحص.</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>مطالبات الذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>السجلات الأكاديمية</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>أرصدة الحسابات</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>جهات الاتصال في دفتر العناوين</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>الفئات العمرية</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>الأعمار</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>المواعيد</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>التطبيقات المثبّتة على الأجهزة</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>الأبراج الفلكية</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>التسجيلات الصوتية</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>رموز المصادقة</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>الصور الرمزية</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>أرقام الحسابات المصرفية</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>تقييمات الجمال</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>البيانات الحيوية</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>النبذ التعريفية</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>تفاصيل الحجوزات</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>تفاصيل وكيل مستخدم المتصفح</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>سجلات التصفح</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>تفضيلات الشراء</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>حالات ملكية السيارات</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>المستويات المهنية</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>أسماء شبكات الهاتف المحمول</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>التبرعات الخيرية</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>سجلات الدردشة</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>حالات المواطنة</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>مقاسات الملابس</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>التعليقات</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>أسماء الشركات</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>رمز CVV لبطاقات الائتمان</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>بطاقات الائتمان</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>الدرجات الائتمانية</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>معلومات الحالة الائتمانية</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>عناوين محافظ العملات المشفّرة</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>ملاحظات العملاء</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>تفاعلات العملاء</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>سجلات خدمة العملاء</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>تواريخ الميلاد</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>تاريخ الوفاة</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>حالات الوفاة</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>تعليمات التوصيل</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>معلومات الأجهزة</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>الأرقام التسلسلية للأجهزة</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>بيانات تتبّع استخدام الأجهزة</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>الإعاقات</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>الأسماء المعروضة</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>عادات شرب الكحول</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>رخص القيادة</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>عادات تعاطي المخدرات</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>الأرباح</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>عادات الأكل</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>المستويات التعليمية</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>عناوين البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>رسائل البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>جهات العمل</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>حالات التوظيف</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>المفاتيح المشفّرة</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>الأعراق</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>أسماء أفراد العائلة</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>خطط العائلة</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>البنية العائلية</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>الاستثمارات المالية</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>المعاملات المالية</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>مستويات اللياقة البدنية</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>الرحلات الجوية</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>مشاركات المنتديات</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>المواقع الجغرافية</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>الهويات الحكومية</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>حالات الإصابة بفيروس HIV</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>معلومات التأمين الصحي</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>كلمات المرور السابقة</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>حالات ملكية المنازل</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>روابط الصفحات الرئيسية</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>أرقام IMEI</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>أرقام IMSI</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>عناوين IP</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>مستويات الذكاء</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>مستويات الدخل</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>معرّفات المراسلة الفورية</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>طلبات التوظيف</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>المسميات الوظيفية</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>تفضيلات اللغة</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>إحداثيات خطوط الطول والعرض</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>لوحات المركبات</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>تكاليف المعيشة</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>معلومات القروض</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>سجلات تسجيل الدخول</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>تفاصيل برامج الولاء</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>عناوين MAC</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>الحالات الاجتماعية</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>الخدمة العسكرية</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>عبارات الاسترداد</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>أسماء عائلات الأمهات قبل الزواج</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>الأسماء</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>الجنسيات</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>صافي الثروة</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>الألقاب</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>المهن</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>أرقام التعريف الشخصية</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>خطط رعاية الأطفال</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>بيانات جزئية لبطاقات الائتمان</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>تواريخ ميلاد جزئية</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>هويات حكومية جزئية</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>أرقام هواتف جزئية</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>أرقام جوازات السفر</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>تلميحات كلمات المرور</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>قوة كلمات المرور</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>كلمات المرور</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>سجلات الدفع</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>طرق الدفع</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>الأوصاف الشخصية</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>البيانات الصحية الشخصية</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>الاهتمامات الشخصية</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>أرقام الهواتف</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>العناوين البريدية</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>الصفات الجسدية</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>أماكن الميلاد</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>التبرعات السياسية</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>الآراء السياسية</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>الرسائل الخاصة</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>المهارات المهنية</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>صور الملفات الشخصية</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>إحصاءات الملفات الشخصية</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>المشتريات</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>عادات الشراء</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>الأصول العرقية</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>عناوين البريد الإلكتروني للاسترداد</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>حالات العلاقات</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>الديانات</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>أرصدة برامج المكافآت</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>الرسائل النصية</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>ألقاب المخاطبة</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>الصفوف الدراسية (المستويات)</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>أسئلة الأمان وإجاباتها</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>الميول الجنسية الخاصة</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>التوجهات الجنسية</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>أرقام تتبّع الشحنات</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>عادات التدخين</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>العلاقات الاجتماعية</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>حسابات التواصل الاجتماعي</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>أرقام الضمان الاجتماعي</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>المستويات الاجتماعية والاقتصادية</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>اللغات المحكية</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>أسماء الأزواج</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>تذاكر الدعم</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>نتائج الاستبيانات</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>حالة الوشوم</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>السجلات الضريبية</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>مشغّل الاتصالات</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>المناطق الزمنية</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>عادات السفر</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>خطط السفر</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>حالات المستخدمين</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>روابط مواقع المستخدمين</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>أسماء المستخدمين</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>فواتير الخدمات</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>حالات كبار العملاء</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>تفاصيل المركبات</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>أرقام تعريف المركبات (VIN)</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>لوحات تسجيل المركبات</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>مطالبات الضمان</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>النشاط على المواقع</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>عادات العمل</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>سنوات الخبرة المهنية</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>لا يوجد اتصال بالإنترنت. يظهر الفاحص عندما يتصل الجهاز بالإنترنت.</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>لم يستجب الفاحص. حاول مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>حاول مرة أخرى</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>بيانات التسريبات: Have I Been Pwned. هذه تسريبات لدى شركات أخرى، وليست لدى Marlune.</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>افحص الآن</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>فاحص تسريب البيانات</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>طالما أن خدمة Marlune نشطة، يراقب الفاحص بريدك الإلكتروني بحثًا عن تسريبات البيانات المعروفة.</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>كل التسريبات</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>ما الذي كُشف</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>ما الذي عليك فعله</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>التالي للمراجعة – ١ من %1</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>وضع علامة كمُراجَع</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>فاحص تسريب البيانات</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>الفحص التلقائي</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>يُجرى الفحص كل يوم؛ والإعداد نفسه على موقع Marlune وفي كل تطبيقات Marlune.</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>تنبيهات البريد الإلكتروني</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>رسالة بريد إلكتروني عندما يظهر عنوانك في تسريب جديد.</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Comes with an active service</source>
        <translation>متاح مع اشتراك نشط</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>لم يُفحص بعد</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>جارٍ الفحص…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>فشل الفحص الأخير، جارٍ إعادة المحاولة</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>لم يُعثر على أي تسريب</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>موجود في %Ln تسريب</numerusform>
            <numerusform>موجود في تسريب واحد</numerusform>
            <numerusform>موجود في تسريبين</numerusform>
            <numerusform>موجود في %Ln تسريبات</numerusform>
            <numerusform>موجود في %Ln تسريبًا</numerusform>
            <numerusform>موجود في %Ln تسريب</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>%Ln تسريب لم تتم مراجعته</numerusform>
            <numerusform>تسريب واحد لم تتم مراجعته</numerusform>
            <numerusform>تسريبان لم تتم مراجعتهما</numerusform>
            <numerusform>%Ln تسريبات لم تتم مراجعتها</numerusform>
            <numerusform>%Ln تسريبًا لم تتم مراجعته</numerusform>
            <numerusform>%Ln تسريب لم تتم مراجعته</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 و%Ln&#xa0;أخرى</numerusform>
            <numerusform>%1 وواحدة&#xa0;أخرى</numerusform>
            <numerusform>%1 واثنتان&#xa0;أخريان</numerusform>
            <numerusform>%1 و%Ln&#xa0;أخرى</numerusform>
            <numerusform>%1 و%Ln&#xa0;أخرى</numerusform>
            <numerusform>%1 و%Ln&#xa0;أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>فعّل التحقق بخطوتين لدى %1 إن كان يوفّره.</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>غيّر كلمة المرور لكل خدمة مذكورة، وفي أي مكان آخر استخدمت فيه كلمة المرور نفسها.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>احذر من الرسائل التي تبدو وكأنها من هذه الخدمات: العناوين المسرّبة تتلقى رسائل تصيّد أكثر.</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>فعّل التحقق بخطوتين حيثما توفّره الخدمة، واستخدم مدير كلمات مرور.</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>اليوم الساعة %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>غدًا الساعة %1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>أمس الساعة %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 الساعة %2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>آخر فحص: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>التالي: %1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>يُجرى الفحص الأول بحلول %1. يمكنك أيضًا الفحص الآن.</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>يُجرى الفحص الأول خلال يوم. يمكنك أيضًا الفحص الآن.</translation>
    </message>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>غيّر كلمة مرور %1، وكلمة مرور كل حساب آخر استخدمتها فيه.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>احذر من الرسائل التي تبدو وكأنها من %1: العناوين المسرّبة تتلقى المزيد من رسائل التصيّد.</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>راجع كشوف حسابك المصرفي. إذا كُشفت بيانات بطاقتك، فاطلب من مصرفك بطاقة جديدة.</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>توقّع مكالمات ورسائل احتيالية. لا تقرأ أبدًا رمزًا وصلك برسالة نصية لأي متصل.</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>استغرق الاتصال وقتًا طويلًا فأُوقف. يُرجى المحاولة مرة أخرى أو اختيار خادم آخر.</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>لم يستجب الخادم، لذا أُوقف الاتصال. يُرجى تجربة خادم آخر أو تغيير البروتوكول.</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>تعذّر إنشاء الاتصال. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>جارٍ التحضير</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>جارٍ الاتصال</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>جارٍ قطع الاتصال</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>جارٍ إعادة الاتصال</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>حسابي</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>حسابك</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>إدارة الحساب</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>تسجيل الخروج</translation>
    </message>
</context>
<context>
    <name>MenuAppCard</name>
    <message>
        <source>App</source>
        <translation>التطبيق</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>فتح Marlune عند تسجيل الدخول إلى حاسوبك</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>البدء مصغّرًا</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>الفتح في علبة النظام دون إظهار النافذة</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>المظهر الداكن</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>الكرة الأرضية</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>افتراضي النظام</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>فاحص تسريب البيانات</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>المفضلة</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>البحث عن تحديثات…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>إنهاء Marlune</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>تحدّث معنا</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>الحصول على الدعم</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>معلومات IP الخاصة بك</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>الموقع الجغرافي</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>المزوّد</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>‏Marlune على أجهزتك الأخرى</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>أقل</translation>
    </message>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>الاشتراك</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>حركة البيانات</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>التنزيل</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>الرفع</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>‏%1 في هذه الجلسة</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>إعدادات VPN</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>يُخفي أن حركة البيانات عبر VPN. موصى به.</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>‏WireGuard العادي، بأقل عبء.</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>المعرّف التشفيري</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>الاتصالات المحلية</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>بثّ إلى التلفاز واطبع واصل إلى الأجهزة الأخرى على شبكتك المنزلية أثناء تشغيل VPN.</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>اقطع الاتصال لتغيير هذه الإعدادات.</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>الاتصال التلقائي</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>الاتصال بالخادم المحدد عند بدء Marlune</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>لمتابعتك الشخصية فقط. لا يغيّر أي شيء آخر ويمكن التراجع عنه.</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>تمت المراجعة في %1. لمتابعتك الشخصية فقط؛ يستمر الفحص كما كان.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>تاريخ التسريب</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>الحسابات المتأثرة</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>وُجد لـ</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>تاريخ الاكتشاف</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>تمت المراجعة</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>تسريب حساس</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>غير مؤكَّد</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>ما الذي كُشف</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>ما الذي حدث</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>ما الذي عليك فعله</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>وضع علامة كغير مُراجَع</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>وضع علامة كمُراجَع</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>مختصر: الوصف الكامل أطول من أن يُعرض هنا.</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>كل التسريبات</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>كل التسريبات التي تضم %1</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>وضع علامة على الكل كمُراجَع</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>الحالة: غير متصل (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>الحالة: متصل (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>قطع الاتصال (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>اتصال (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>إظهار Marlune ‏(&amp;S)</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>الإعدادات…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>البحث عن تحديثات (&amp;U)…</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>إنهاء Marlune ‏(&amp;Q)</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>الأخيرة</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>المفضلة</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>جارٍ الفحص</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>جارٍ الفحص…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>تظهر النتيجة هنا خلال ثوانٍ إلى بضع دقائق.</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>لم يُفحص بعد</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>لم يُفحص بعد</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>لا فحص</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>الفحص التلقائي متوقف. شغّله ليُفحص بريدك الإلكتروني كل يوم.</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>الفحص التلقائي متوقف. شغّله ليُفحص %1 كل يوم.</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>تسريبات</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>لم يُعثر على أي تسريب</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>فشل الفحص</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>فشل الفحص الأخير، جارٍ إعادة المحاولة</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>للمراجعة</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>تمت مراجعة الكل</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>جارٍ فحص عنوانك</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>ينطبق الإعداد نفسه على موقع Marlune وفي كل تطبيقات Marlune.</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>يمكن إجراء الفحص التالي بدءًا من %1</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>مرة كل ساعة</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 – %2 حساب</numerusform>
            <numerusform>%1 – %2 حساب</numerusform>
            <numerusform>%1 – %2 حسابان</numerusform>
            <numerusform>%1 – %2 حسابات</numerusform>
            <numerusform>%1 – %2 حسابًا</numerusform>
            <numerusform>%1 – %2 حساب</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 حساب</numerusform>
            <numerusform>%1 حساب</numerusform>
            <numerusform>%1 حسابان</numerusform>
            <numerusform>%1 حسابات</numerusform>
            <numerusform>%1 حسابًا</numerusform>
            <numerusform>%1 حساب</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>افتراضي النظام</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>اسم المستخدم أو البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>إدارة الحساب</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>فشل تسجيل الدخول</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>PageMain</name>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>جارٍ قطع الاتصال…</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
</context>
<context>
    <name>PageMenuMain</name>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>جارٍ قطع الاتصال…</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>تجربة مجانية</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>الخطة الشهرية</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>خطة ٦ أشهر</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>الخطة السنوية</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>خطة ٣ سنوات</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>خطة مدفوعة</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>تنتهي التجربة في %1</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>مدفوع حتى %1</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>الحماية من التهديدات</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>يحظر مواقع التصيّد والبرمجيات الخبيثة قبل تحميلها، ويقلّل من أدوات التتبّع.</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>حاجب الإعلانات</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>يحظر الإعلانات في المواقع والتطبيقات عبر خوادم DNS الخاصة بـ Marlune.</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>لا توجد خوادم تطابق بحثك.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>الخصوصية بنقرة واحدة</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>اضغط «اتصال». يشفّر Marlune كل ما يرسله جهازك، على أي شبكة Wi-Fi أو شبكة جوّال.</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>يعمل حيث تُحظر شبكات VPN الأخرى</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>يُخفي وضع التخفّي حركة بيانات VPN، فتمرّ عبر الشبكات التي تحظر شبكات VPN العادية. وهو مفعّل افتراضيًا.</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>أكثر من ١٠٠ موقع</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>اختر بلدًا وتصفّح كأنك هناك. وحافظ على عمل تطبيقات ومواقع بلدك أثناء السفر.</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>يوقف التهديدات قبل تحميلها</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>تحظر الحماية من التهديدات مواقع البرمجيات الخبيثة والتصيّد المعروفة قبل أن يفتحها جهازك.</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>هل تسرّب بريدك الإلكتروني؟</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>يتحقق فاحص تسريب البيانات المدمج مما إذا كان عنوانك قد ظهر في تسريب معروف.</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>حساب واحد، ١٠ أجهزة</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>استخدم الحساب نفسه على هاتفك وجهازك اللوحي وحاسوبك وتلفازك، كلها في الوقت نفسه.</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>موثوق منذ ٢٠١٠</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>استخدم أكثر من ١٬٠٠٠٬٠٠٠ شخص Marlune. والآن جاء دورك.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>اختر خطتك</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>لديك حساب بالفعل؟</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>الموقع الجغرافي</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>المزوّد</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>معلومات IP الخاصة بك</translation>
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
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>الخدمة الخلفية لا تعمل</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>تعذّر الوصول إلى الخدمة الخلفية</translation>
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
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>StoryConnectScene</name>
    <message>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
</context>
<context>
    <name>StoryStealthScene</name>
    <message>
        <source>VPN block</source>
        <translation>حظر VPN</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Stealth</source>
        <translation>تخفٍّ</translation>
    </message>
</context>
<context>
    <name>TrafficMonitor</name>
    <message numerus="yes">
        <source>%Ln byte(s)/s</source>
        <translation>
            <numerusform>%Ln بايت/ث</numerusform>
            <numerusform>%Ln بايت/ث</numerusform>
            <numerusform>%Ln بايت/ث</numerusform>
            <numerusform>%Ln بايتات/ث</numerusform>
            <numerusform>%Ln بايتًا/ث</numerusform>
            <numerusform>%Ln بايت/ث</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln بايت</numerusform>
            <numerusform>%Ln بايت</numerusform>
            <numerusform>%Ln بايت</numerusform>
            <numerusform>%Ln بايتات</numerusform>
            <numerusform>%Ln بايتًا</numerusform>
            <numerusform>%Ln بايت</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>تحديث البرنامج</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>يتوفر إصدار جديد من %1!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>الإصدار %1 %2 متاح الآن؛ ولديك %3. هل تريد تنزيله الآن؟</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>تثبيت التحديث</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>ذكّرني لاحقًا</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>تخطّي هذا الإصدار</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>لديك أحدث إصدار!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>‏%1 %2 هو أحدث إصدار متاح حاليًا.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>خطأ في التحديث!</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>حدث خطأ أثناء جلب معلومات التحديث. يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>تعذّر التحقق من التحديث</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>تعذّر تنزيل %1 %2. يُرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>نُزّل %1 %2، لكنه ليس الملف الذي وقّعه ناشره، لذا لم يُثبَّت. لم يتغيّر أي شيء على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>التحديث جاهز للتثبيت</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>تم التحقق من %1 %2 وحفظه باسم %3. ثبّته باستخدام مدير الحزم لديك؛ سيُغلق %1 عند إغلاق هذه الرسالة.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>جارٍ تنزيل %1 %2…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>نُزّل %1 %2، لكن حجمه ليس الحجم الذي أعلنه موجز التحديثات، لذا لم يُثبَّت. لم يتغيّر أي شيء على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>لم يُنزَّل %1 %2: لا يصفه موجز التحديثات وصفًا يكفي للتحقق منه. لم يتغيّر أي شيء على هذا الحاسوب.</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>جارٍ التحضير</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>جارٍ الاتصال…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>جارٍ قطع الاتصال…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>جارٍ إعادة الاتصال…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
</context>
</TS>
