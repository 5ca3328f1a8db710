<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>ApiClient</name>
    <message>
        <source>Sign in with your VPN username and VPN password, or with your client area email and password, not a mix of the two. If your subscription has ended, renew it in the client area.</source>
        <translation>با نام کاربری و گذرواژهٔ VPN، یا با ایمیل و گذرواژهٔ ناحیهٔ کاربری وارد شوید، نه ترکیبی از این دو. اگر اشتراک شما تمام شده است، آن را در ناحیهٔ کاربری تمدید کنید.</translation>
    </message>
    <message>
        <source>Marlune could not reach the server. Check your internet connection and try again.</source>
        <translation>‏Marlune نتوانست به سرور دسترسی پیدا کند. اتصال اینترنت خود را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
</context>
<context>
    <name>BreachChipFlow</name>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>‏+%Ln&#xa0;مورد&#xa0;دیگر</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BreachChrome</name>
    <message>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>BreachCleanCard</name>
    <message>
        <source>Good news: your address is not in any known data breach. We keep checking.</source>
        <translation>خبر خوب: نشانی شما در هیچ نشت دادهٔ شناخته‌شده‌ای نیست. ما به بررسی ادامه می‌دهیم.</translation>
    </message>
</context>
<context>
    <name>BreachDataClass</name>
    <message>
        <source>AI prompts</source>
        <translation>درخواست‌های هوش مصنوعی</translation>
    </message>
    <message>
        <source>Academic records</source>
        <translation>سوابق تحصیلی</translation>
    </message>
    <message>
        <source>Account balances</source>
        <translation>موجودی حساب‌ها</translation>
    </message>
    <message>
        <source>Address book contacts</source>
        <translation>مخاطبان دفترچهٔ نشانی</translation>
    </message>
    <message>
        <source>Age groups</source>
        <translation>گروه‌های سنی</translation>
    </message>
    <message>
        <source>Ages</source>
        <translation>سن</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>قرارهای ملاقات</translation>
    </message>
    <message>
        <source>Apps installed on devices</source>
        <translation>برنامه‌های نصب‌شده روی دستگاه‌ها</translation>
    </message>
    <message>
        <source>Astrological signs</source>
        <translation>نشان‌های طالع‌بینی</translation>
    </message>
    <message>
        <source>Audio recordings</source>
        <translation>ضبط‌های صوتی</translation>
    </message>
    <message>
        <source>Auth tokens</source>
        <translation>توکن‌های احراز هویت</translation>
    </message>
    <message>
        <source>Avatars</source>
        <translation>آواتارها</translation>
    </message>
    <message>
        <source>Bank account numbers</source>
        <translation>شماره حساب‌های بانکی</translation>
    </message>
    <message>
        <source>Beauty ratings</source>
        <translation>امتیازهای زیبایی</translation>
    </message>
    <message>
        <source>Biometric data</source>
        <translation>داده‌های زیست‌سنجی</translation>
    </message>
    <message>
        <source>Bios</source>
        <translation>زندگی‌نامه‌ها</translation>
    </message>
    <message>
        <source>Booking details</source>
        <translation>جزئیات رزرو</translation>
    </message>
    <message>
        <source>Browser user agent details</source>
        <translation>جزئیات عامل کاربر مرورگر</translation>
    </message>
    <message>
        <source>Browsing histories</source>
        <translation>سوابق مرور</translation>
    </message>
    <message>
        <source>Buying preferences</source>
        <translation>ترجیحات خرید</translation>
    </message>
    <message>
        <source>Car ownership statuses</source>
        <translation>وضعیت مالکیت خودرو</translation>
    </message>
    <message>
        <source>Career levels</source>
        <translation>سطوح شغلی</translation>
    </message>
    <message>
        <source>Cellular network names</source>
        <translation>نام شبکه‌های تلفن همراه</translation>
    </message>
    <message>
        <source>Charitable donations</source>
        <translation>کمک‌های خیریه</translation>
    </message>
    <message>
        <source>Chat logs</source>
        <translation>سوابق گفتگو</translation>
    </message>
    <message>
        <source>Citizenship statuses</source>
        <translation>وضعیت شهروندی</translation>
    </message>
    <message>
        <source>Clothing sizes</source>
        <translation>سایز لباس</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>نظرها</translation>
    </message>
    <message>
        <source>Company names</source>
        <translation>نام شرکت‌ها</translation>
    </message>
    <message>
        <source>Credit card CVV</source>
        <translation>‏CVV کارت اعتباری</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>کارت‌های اعتباری</translation>
    </message>
    <message>
        <source>Credit scores</source>
        <translation>امتیازهای اعتباری</translation>
    </message>
    <message>
        <source>Credit status information</source>
        <translation>اطلاعات وضعیت اعتباری</translation>
    </message>
    <message>
        <source>Cryptocurrency wallet addresses</source>
        <translation>نشانی کیف پول‌های رمزارز</translation>
    </message>
    <message>
        <source>Customer feedback</source>
        <translation>بازخورد مشتریان</translation>
    </message>
    <message>
        <source>Customer interactions</source>
        <translation>تعاملات مشتریان</translation>
    </message>
    <message>
        <source>Customer service records</source>
        <translation>سوابق خدمات مشتریان</translation>
    </message>
    <message>
        <source>Dates of birth</source>
        <translation>تاریخ تولد</translation>
    </message>
    <message>
        <source>Deceased date</source>
        <translation>تاریخ درگذشت</translation>
    </message>
    <message>
        <source>Deceased statuses</source>
        <translation>وضعیت درگذشت</translation>
    </message>
    <message>
        <source>Delivery instructions</source>
        <translation>دستورالعمل‌های تحویل</translation>
    </message>
    <message>
        <source>Device information</source>
        <translation>اطلاعات دستگاه</translation>
    </message>
    <message>
        <source>Device serial numbers</source>
        <translation>شمارهٔ سریال دستگاه‌ها</translation>
    </message>
    <message>
        <source>Device usage tracking data</source>
        <translation>داده‌های ردیابی استفاده از دستگاه</translation>
    </message>
    <message>
        <source>Disabilities</source>
        <translation>معلولیت‌ها</translation>
    </message>
    <message>
        <source>Display names</source>
        <translation>نام‌های نمایشی</translation>
    </message>
    <message>
        <source>Drinking habits</source>
        <translation>عادت‌های نوشیدن الکل</translation>
    </message>
    <message>
        <source>Driver&apos;s licenses</source>
        <translation>گواهینامه‌های رانندگی</translation>
    </message>
    <message>
        <source>Drug habits</source>
        <translation>عادت‌های مصرف مواد</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>درآمدها</translation>
    </message>
    <message>
        <source>Eating habits</source>
        <translation>عادت‌های غذایی</translation>
    </message>
    <message>
        <source>Education levels</source>
        <translation>سطح تحصیلات</translation>
    </message>
    <message>
        <source>Email addresses</source>
        <translation>نشانی‌های ایمیل</translation>
    </message>
    <message>
        <source>Email messages</source>
        <translation>پیام‌های ایمیل</translation>
    </message>
    <message>
        <source>Employers</source>
        <translation>کارفرمایان</translation>
    </message>
    <message>
        <source>Employment statuses</source>
        <translation>وضعیت اشتغال</translation>
    </message>
    <message>
        <source>Encrypted keys</source>
        <translation>کلیدهای رمزگذاری‌شده</translation>
    </message>
    <message>
        <source>Ethnicities</source>
        <translation>قومیت‌ها</translation>
    </message>
    <message>
        <source>Family members&apos; names</source>
        <translation>نام اعضای خانواده</translation>
    </message>
    <message>
        <source>Family plans</source>
        <translation>برنامه‌های خانوادگی</translation>
    </message>
    <message>
        <source>Family structure</source>
        <translation>ساختار خانواده</translation>
    </message>
    <message>
        <source>Financial investments</source>
        <translation>سرمایه‌گذاری‌های مالی</translation>
    </message>
    <message>
        <source>Financial transactions</source>
        <translation>تراکنش‌های مالی</translation>
    </message>
    <message>
        <source>Fitness levels</source>
        <translation>سطح آمادگی جسمانی</translation>
    </message>
    <message>
        <source>Flights taken</source>
        <translation>پروازهای انجام‌شده</translation>
    </message>
    <message>
        <source>Forum posts</source>
        <translation>پست‌های انجمن</translation>
    </message>
    <message>
        <source>Genders</source>
        <translation>جنسیت</translation>
    </message>
    <message>
        <source>Geographic locations</source>
        <translation>موقعیت‌های جغرافیایی</translation>
    </message>
    <message>
        <source>Government issued IDs</source>
        <translation>کارت‌های شناسایی دولتی</translation>
    </message>
    <message>
        <source>HIV statuses</source>
        <translation>وضعیت HIV</translation>
    </message>
    <message>
        <source>Health insurance information</source>
        <translation>اطلاعات بیمهٔ درمانی</translation>
    </message>
    <message>
        <source>Historical passwords</source>
        <translation>گذرواژه‌های قبلی</translation>
    </message>
    <message>
        <source>Home ownership statuses</source>
        <translation>وضعیت مالکیت خانه</translation>
    </message>
    <message>
        <source>Homepage URLs</source>
        <translation>نشانی صفحه‌های خانگی</translation>
    </message>
    <message>
        <source>IMEI numbers</source>
        <translation>شماره‌های IMEI</translation>
    </message>
    <message>
        <source>IMSI numbers</source>
        <translation>شماره‌های IMSI</translation>
    </message>
    <message>
        <source>IP addresses</source>
        <translation>نشانی‌های IP</translation>
    </message>
    <message>
        <source>IQ levels</source>
        <translation>سطح هوش</translation>
    </message>
    <message>
        <source>Income levels</source>
        <translation>سطح درآمد</translation>
    </message>
    <message>
        <source>Instant messenger identities</source>
        <translation>شناسه‌های پیام‌رسان</translation>
    </message>
    <message>
        <source>Job applications</source>
        <translation>درخواست‌های شغلی</translation>
    </message>
    <message>
        <source>Job titles</source>
        <translation>عناوین شغلی</translation>
    </message>
    <message>
        <source>Language preferences</source>
        <translation>ترجیحات زبان</translation>
    </message>
    <message>
        <source>Latitude and longitude pairs</source>
        <translation>مختصات طول و عرض جغرافیایی</translation>
    </message>
    <message>
        <source>Licence plates</source>
        <translation>پلاک خودرو</translation>
    </message>
    <message>
        <source>Living costs</source>
        <translation>هزینه‌های زندگی</translation>
    </message>
    <message>
        <source>Loan information</source>
        <translation>اطلاعات وام</translation>
    </message>
    <message>
        <source>Login histories</source>
        <translation>سوابق ورود</translation>
    </message>
    <message>
        <source>Loyalty program details</source>
        <translation>جزئیات باشگاه مشتریان</translation>
    </message>
    <message>
        <source>MAC addresses</source>
        <translation>نشانی‌های MAC</translation>
    </message>
    <message>
        <source>Marital statuses</source>
        <translation>وضعیت تأهل</translation>
    </message>
    <message>
        <source>Military service</source>
        <translation>خدمت سربازی</translation>
    </message>
    <message>
        <source>Mnemonic phrases</source>
        <translation>عبارت‌های بازیابی</translation>
    </message>
    <message>
        <source>Mothers maiden names</source>
        <translation>نام خانوادگی مادر</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>نام‌ها</translation>
    </message>
    <message>
        <source>Nationalities</source>
        <translation>ملیت‌ها</translation>
    </message>
    <message>
        <source>Net worths</source>
        <translation>دارایی خالص</translation>
    </message>
    <message>
        <source>Nicknames</source>
        <translation>نام‌های مستعار</translation>
    </message>
    <message>
        <source>Occupations</source>
        <translation>شغل‌ها</translation>
    </message>
    <message>
        <source>PINs</source>
        <translation>رمزهای PIN</translation>
    </message>
    <message>
        <source>Parenting plans</source>
        <translation>برنامه‌های فرزندپروری</translation>
    </message>
    <message>
        <source>Partial credit card data</source>
        <translation>دادهٔ ناقص کارت اعتباری</translation>
    </message>
    <message>
        <source>Partial dates of birth</source>
        <translation>تاریخ تولد ناقص</translation>
    </message>
    <message>
        <source>Partial government issued IDs</source>
        <translation>بخشی از شناسه‌های دولتی</translation>
    </message>
    <message>
        <source>Partial phone numbers</source>
        <translation>شماره تلفن‌های ناقص</translation>
    </message>
    <message>
        <source>Passport numbers</source>
        <translation>شماره‌های گذرنامه</translation>
    </message>
    <message>
        <source>Password hints</source>
        <translation>راهنمای گذرواژه</translation>
    </message>
    <message>
        <source>Password strengths</source>
        <translation>قدرت گذرواژه</translation>
    </message>
    <message>
        <source>Passwords</source>
        <translation>گذرواژه‌ها</translation>
    </message>
    <message>
        <source>Payment histories</source>
        <translation>سوابق پرداخت</translation>
    </message>
    <message>
        <source>Payment methods</source>
        <translation>روش‌های پرداخت</translation>
    </message>
    <message>
        <source>Personal descriptions</source>
        <translation>توصیف‌های شخصی</translation>
    </message>
    <message>
        <source>Personal health data</source>
        <translation>داده‌های سلامت شخصی</translation>
    </message>
    <message>
        <source>Personal interests</source>
        <translation>علایق شخصی</translation>
    </message>
    <message>
        <source>Phone numbers</source>
        <translation>شماره تلفن‌ها</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>عکس‌ها</translation>
    </message>
    <message>
        <source>Physical addresses</source>
        <translation>نشانی‌های پستی</translation>
    </message>
    <message>
        <source>Physical attributes</source>
        <translation>ویژگی‌های جسمی</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>محل تولد</translation>
    </message>
    <message>
        <source>Political donations</source>
        <translation>کمک‌های سیاسی</translation>
    </message>
    <message>
        <source>Political views</source>
        <translation>دیدگاه‌های سیاسی</translation>
    </message>
    <message>
        <source>Private messages</source>
        <translation>پیام‌های خصوصی</translation>
    </message>
    <message>
        <source>Professional skills</source>
        <translation>مهارت‌های حرفه‌ای</translation>
    </message>
    <message>
        <source>Profile photos</source>
        <translation>عکس‌های نمایه</translation>
    </message>
    <message>
        <source>Profile statistics</source>
        <translation>آمار نمایه</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>خریدها</translation>
    </message>
    <message>
        <source>Purchasing habits</source>
        <translation>عادت‌های خرید</translation>
    </message>
    <message>
        <source>Races</source>
        <translation>نژادها</translation>
    </message>
    <message>
        <source>Recovery email addresses</source>
        <translation>ایمیل‌های بازیابی</translation>
    </message>
    <message>
        <source>Relationship statuses</source>
        <translation>وضعیت رابطه</translation>
    </message>
    <message>
        <source>Religions</source>
        <translation>ادیان</translation>
    </message>
    <message>
        <source>Reward program balances</source>
        <translation>موجودی برنامه‌های پاداش</translation>
    </message>
    <message>
        <source>SMS messages</source>
        <translation>پیامک‌ها</translation>
    </message>
    <message>
        <source>Salutations</source>
        <translation>عنوان‌های خطاب</translation>
    </message>
    <message>
        <source>School grades (class levels)</source>
        <translation>پایه‌های تحصیلی (کلاس)</translation>
    </message>
    <message>
        <source>Security questions and answers</source>
        <translation>پرسش‌ها و پاسخ‌های امنیتی</translation>
    </message>
    <message>
        <source>Sexual fetishes</source>
        <translation>فتیش‌های جنسی</translation>
    </message>
    <message>
        <source>Sexual orientations</source>
        <translation>گرایش‌های جنسی</translation>
    </message>
    <message>
        <source>Shipment tracking numbers</source>
        <translation>کدهای رهگیری مرسوله</translation>
    </message>
    <message>
        <source>Smoking habits</source>
        <translation>عادت‌های سیگار کشیدن</translation>
    </message>
    <message>
        <source>Social connections</source>
        <translation>ارتباطات اجتماعی</translation>
    </message>
    <message>
        <source>Social media profiles</source>
        <translation>نمایه‌های شبکه‌های اجتماعی</translation>
    </message>
    <message>
        <source>Social security numbers</source>
        <translation>شماره‌های تأمین اجتماعی</translation>
    </message>
    <message>
        <source>Socioeconomic levels</source>
        <translation>سطح اجتماعی-اقتصادی</translation>
    </message>
    <message>
        <source>Spoken languages</source>
        <translation>زبان‌های گفتاری</translation>
    </message>
    <message>
        <source>Spouses names</source>
        <translation>نام همسران</translation>
    </message>
    <message>
        <source>Support tickets</source>
        <translation>درخواست‌های پشتیبانی</translation>
    </message>
    <message>
        <source>Survey results</source>
        <translation>نتایج نظرسنجی</translation>
    </message>
    <message>
        <source>Tattoo status</source>
        <translation>وضعیت خالکوبی</translation>
    </message>
    <message>
        <source>Taxation records</source>
        <translation>سوابق مالیاتی</translation>
    </message>
    <message>
        <source>Telecommunications carrier</source>
        <translation>اپراتور مخابراتی</translation>
    </message>
    <message>
        <source>Time zones</source>
        <translation>مناطق زمانی</translation>
    </message>
    <message>
        <source>Travel habits</source>
        <translation>عادت‌های سفر</translation>
    </message>
    <message>
        <source>Travel plans</source>
        <translation>برنامه‌های سفر</translation>
    </message>
    <message>
        <source>User statuses</source>
        <translation>وضعیت کاربران</translation>
    </message>
    <message>
        <source>User website URLs</source>
        <translation>نشانی وب‌سایت کاربران</translation>
    </message>
    <message>
        <source>Usernames</source>
        <translation>نام‌های کاربری</translation>
    </message>
    <message>
        <source>Utility bills</source>
        <translation>قبض‌های آب و برق</translation>
    </message>
    <message>
        <source>VIP statuses</source>
        <translation>وضعیت VIP</translation>
    </message>
    <message>
        <source>Vehicle details</source>
        <translation>مشخصات خودرو</translation>
    </message>
    <message>
        <source>Vehicle identification numbers (VINs)</source>
        <translation>شماره‌های شناسایی خودرو (VIN)</translation>
    </message>
    <message>
        <source>Vehicle registration plates</source>
        <translation>پلاک‌های ثبت خودرو</translation>
    </message>
    <message>
        <source>Warranty claims</source>
        <translation>درخواست‌های گارانتی</translation>
    </message>
    <message>
        <source>Website activity</source>
        <translation>فعالیت در وب‌سایت</translation>
    </message>
    <message>
        <source>Work habits</source>
        <translation>عادت‌های کاری</translation>
    </message>
    <message>
        <source>Years of professional experience</source>
        <translation>سال‌های سابقهٔ کار</translation>
    </message>
</context>
<context>
    <name>BreachErrorCard</name>
    <message>
        <source>No internet connection. The scanner shows once the device is online.</source>
        <translation>اتصال اینترنت برقرار نیست. اسکنر وقتی دستگاه آنلاین شود نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>The scanner did not answer. Try again in a moment.</source>
        <translation>اسکنر پاسخ نداد. کمی بعد دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>تلاش دوباره</translation>
    </message>
</context>
<context>
    <name>BreachFootnote</name>
    <message>
        <source>Breach data: Have I Been Pwned. These are leaks at other companies, not at Marlune.</source>
        <translation>دادهٔ نشت‌ها: Have I Been Pwned. این‌ها نشت‌هایی در شرکت‌های دیگرند، نه در Marlune.</translation>
    </message>
</context>
<context>
    <name>BreachHero</name>
    <message>
        <source>Switch on</source>
        <translation>روشن کردن</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>بررسی همین حالا</translation>
    </message>
</context>
<context>
    <name>BreachIneligibleCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>اسکنر نشت داده</translation>
    </message>
    <message>
        <source>While your Marlune service is active, the scanner watches your e-mail address for known data breaches.</source>
        <translation>تا زمانی که سرویس Marlune شما فعال است، اسکنر نشانی ایمیل شما را در نشت‌های دادهٔ شناخته‌شده بررسی می‌کند.</translation>
    </message>
</context>
<context>
    <name>BreachLinksCard</name>
    <message>
        <source>All breaches</source>
        <translation>همهٔ نشت‌ها</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>چه چیزهایی فاش شد</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>چه باید کرد</translation>
    </message>
</context>
<context>
    <name>BreachNextCard</name>
    <message>
        <source>Next to review · 1 of %1</source>
        <translation>بعدی برای بررسی – ۱ از %1</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>علامت‌گذاری به‌عنوان بررسی‌شده</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>جزئیات</translation>
    </message>
</context>
<context>
    <name>BreachPageFrame</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>اسکنر نشت داده</translation>
    </message>
</context>
<context>
    <name>BreachSettingsCard</name>
    <message>
        <source>Automatic checks</source>
        <translation>بررسی خودکار</translation>
    </message>
    <message>
        <source>Checks run every day; the setting is the same on the Marlune web site and in every Marlune app.</source>
        <translation>بررسی هر روز انجام می‌شود؛ این تنظیم در وب‌سایت Marlune و همهٔ برنامه‌های Marlune یکسان است.</translation>
    </message>
    <message>
        <source>E-mail alerts</source>
        <translation>هشدارهای ایمیلی</translation>
    </message>
    <message>
        <source>An e-mail when your address shows up in a new breach.</source>
        <translation>ایمیلی وقتی نشانی شما در نشتی تازه دیده شود.</translation>
    </message>
</context>
<context>
    <name>BreachTexts</name>
    <message>
        <source>Comes with an active service</source>
        <translation>همراه با اشتراک فعال</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>هنوز بررسی نشده</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>در حال بررسی…</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>آخرین بررسی ناموفق بود، تلاش دوباره</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>هیچ نشتی پیدا نشد</translation>
    </message>
    <message numerus="yes">
        <source>Found in %n breach(es)</source>
        <translation>
            <numerusform>در %Ln نشت یافت شد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n breach(es) not reviewed</source>
        <translation>
            <numerusform>%Ln نشت بررسی‌نشده</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n&#xa0;more</source>
        <translation>
            <numerusform>%1 و %Ln&#xa0;مورد&#xa0;دیگر</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn on two-step verification at %1 if it offers it.</source>
        <translation>اگر %1 تأیید دومرحله‌ای دارد، آن را فعال کنید.</translation>
    </message>
    <message>
        <source>Change the password of each service listed, and anywhere else you used the same password.</source>
        <translation>گذرواژهٔ هر سرویس فهرست‌شده و هر جای دیگری که همان گذرواژه را به کار برده‌اید، تغییر دهید.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from these services: breached addresses get more phishing.</source>
        <translation>مراقب ایمیل‌هایی باشید که به نظر می‌رسد از این سرویس‌ها آمده‌اند: نشانی‌های نشت‌شده ایمیل‌های فیشینگ بیشتری دریافت می‌کنند.</translation>
    </message>
    <message>
        <source>Turn on two-step verification where a service offers it, and use a password manager.</source>
        <translation>هر جا سرویسی تأیید دومرحله‌ای دارد آن را فعال کنید و از یک مدیر گذرواژه استفاده کنید.</translation>
    </message>
    <message>
        <source>today at %1</source>
        <translation>امروز ساعت %1</translation>
    </message>
    <message>
        <source>tomorrow at %1</source>
        <translation>فردا ساعت %1</translation>
    </message>
    <message>
        <source>yesterday at %1</source>
        <translation>دیروز ساعت %1</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 ساعت %2</translation>
    </message>
    <message>
        <source>Last check: %1</source>
        <translation>آخرین بررسی: %1</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <translation>بعدی: %1</translation>
    </message>
    <message>
        <source>The first check runs by %1. You can also check now.</source>
        <translation>نخستین بررسی تا %1 انجام می‌شود. می‌توانید همین حالا هم بررسی کنید.</translation>
    </message>
    <message>
        <source>The first check runs within a day. You can also check now.</source>
        <translation>نخستین بررسی ظرف یک روز انجام می‌شود. می‌توانید همین حالا هم بررسی کنید.</translation>
    </message>
    <message>
        <source>Change your %1 password, and the password of every other account where you used it.</source>
        <translation>گذرواژهٔ %1 و گذرواژهٔ هر حساب دیگری را که در آن از همین گذرواژه استفاده کرده‌اید تغییر دهید.</translation>
    </message>
    <message>
        <source>Be careful with e-mails that look like they come from %1: breached addresses get more phishing.</source>
        <translation>مراقب ایمیل‌هایی باشید که به نظر می‌رسد از طرف %1 هستند: نشانی‌های نشت‌شده ایمیل‌های فیشینگ بیشتری دریافت می‌کنند.</translation>
    </message>
    <message>
        <source>Check your bank statements. If card details were exposed, ask your bank for a new card.</source>
        <translation>صورت‌حساب‌های بانکی خود را بررسی کنید. اگر اطلاعات کارت فاش شده است، از بانک خود کارت جدید بخواهید.</translation>
    </message>
    <message>
        <source>Expect scam calls and texts. Never read a code you got by text to a caller.</source>
        <translation>منتظر تماس‌ها و پیامک‌های کلاهبرداری باشید. هرگز کدی را که با پیامک دریافت کرده‌اید برای تماس‌گیرنده نخوانید.</translation>
    </message>
</context>
<context>
    <name>ConnectionController</name>
    <message>
        <source>The connection took too long and was stopped. Please try again or choose another server.</source>
        <translation>برقراری اتصال بیش از حد طول کشید و متوقف شد. لطفاً دوباره تلاش کنید یا سرور دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>The server did not answer, so the connection was stopped. Please try another server or change the protocol.</source>
        <translation>سرور پاسخ نداد، بنابراین اتصال متوقف شد. لطفاً سرور دیگری را امتحان کنید یا پروتکل را تغییر دهید.</translation>
    </message>
    <message>
        <source>The connection could not be established. Please try again.</source>
        <translation>اتصال برقرار نشد. لطفاً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>در حال آماده‌سازی</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>در حال اتصال</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>در حال قطع اتصال</translation>
    </message>
    <message>
        <source>Reconnecting</source>
        <translation>در حال اتصال دوباره</translation>
    </message>
</context>
<context>
    <name>MainGlobe</name>
    <message>
        <source>Remove from favourites</source>
        <translation>حذف از علاقه‌مندی‌ها</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>افزودن به علاقه‌مندی‌ها</translation>
    </message>
</context>
<context>
    <name>MenuAccountCard</name>
    <message>
        <source>My account</source>
        <translation>حساب من</translation>
    </message>
    <message>
        <source>Your account</source>
        <translation>حساب شما</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>مدیریت حساب</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>خروج از حساب</translation>
    </message>
</context>
<context>
    <name>MenuAppCard</name>
    <message>
        <source>App</source>
        <translation>برنامه</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>اجرا هنگام ورود به سیستم</translation>
    </message>
    <message>
        <source>Open Marlune when you sign in to your computer</source>
        <translation>باز کردن Marlune هنگام ورود به رایانه</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>شروع به‌صورت کوچک‌شده</translation>
    </message>
    <message>
        <source>Open in the system tray without showing the window</source>
        <translation>باز شدن در سینی سیستم بدون نمایش پنجره</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>پوستهٔ تیره</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>کرهٔ زمین</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>پیش‌فرض سیستم</translation>
    </message>
</context>
<context>
    <name>MenuBreachCard</name>
    <message>
        <source>Data Breach Scanner</source>
        <translation>اسکنر نشت داده</translation>
    </message>
</context>
<context>
    <name>MenuFavouritesCard</name>
    <message>
        <source>Favourites</source>
        <translation>علاقه‌مندی‌ها</translation>
    </message>
</context>
<context>
    <name>MenuFooter</name>
    <message>
        <source>Check for Updates…</source>
        <translation>بررسی به‌روزرسانی…</translation>
    </message>
    <message>
        <source>Quit Marlune</source>
        <translation>خروج از Marlune</translation>
    </message>
</context>
<context>
    <name>MenuHelpCard</name>
    <message>
        <source>Chat with us</source>
        <translation>گفتگو با ما</translation>
    </message>
    <message>
        <source>Get support</source>
        <translation>دریافت پشتیبانی</translation>
    </message>
</context>
<context>
    <name>MenuIpInfoCard</name>
    <message>
        <source>Your IP Information</source>
        <translation>اطلاعات IP شما</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>نشانی IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>موقعیت جغرافیایی</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>ارائه‌دهنده</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
</context>
<context>
    <name>MenuPlatformsCard</name>
    <message>
        <source>Marlune on your other devices</source>
        <translation>‏Marlune در دستگاه‌های دیگر شما</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>کمتر</translation>
    </message>
    <message>
        <source>More</source>
        <translation>بیشتر</translation>
    </message>
</context>
<context>
    <name>MenuSubscriptionCard</name>
    <message>
        <source>Subscription</source>
        <translation>اشتراک</translation>
    </message>
</context>
<context>
    <name>MenuTrafficCard</name>
    <message>
        <source>Traffic</source>
        <translation>ترافیک</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>دانلود</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>آپلود</translation>
    </message>
    <message>
        <source>%1 this session</source>
        <translation>‏%1 در این نشست</translation>
    </message>
</context>
<context>
    <name>MenuVpnSettingsCard</name>
    <message>
        <source>VPN settings</source>
        <translation>تنظیمات VPN</translation>
    </message>
    <message>
        <source>Hides that the traffic is a VPN. Recommended.</source>
        <translation>پنهان می‌کند که ترافیک از VPN است. پیشنهادی.</translation>
    </message>
    <message>
        <source>Plain WireGuard, the least overhead.</source>
        <translation>‏WireGuard ساده، با کمترین سربار.</translation>
    </message>
    <message>
        <source>Cryptographic ID</source>
        <translation>شناسهٔ رمزنگاری</translation>
    </message>
    <message>
        <source>Local Connections</source>
        <translation>اتصال‌های محلی</translation>
    </message>
    <message>
        <source>Stream to your TV, print, and reach other devices on your home network while the VPN is on.</source>
        <translation>در حالی که VPN روشن است، به تلویزیون پخش کنید، چاپ کنید و به دستگاه‌های دیگر شبکهٔ خانگی دسترسی داشته باشید.</translation>
    </message>
    <message>
        <source>Disconnect to change these settings.</source>
        <translation>برای تغییر این تنظیمات، اتصال را قطع کنید.</translation>
    </message>
    <message>
        <source>Auto Connect</source>
        <translation>اتصال خودکار</translation>
    </message>
    <message>
        <source>Connect to the selected server when Marlune starts</source>
        <translation>اتصال به سرور انتخاب‌شده هنگام اجرای Marlune</translation>
    </message>
</context>
<context>
    <name>PageBreachDetail</name>
    <message>
        <source>Only for your own tracking. It changes nothing else and can be undone.</source>
        <translation>فقط برای پیگیری خودتان است. چیز دیگری را تغییر نمی‌دهد و قابل بازگشت است.</translation>
    </message>
    <message>
        <source>Reviewed %1. Only for your own tracking; checks go on as before.</source>
        <translation>بررسی‌شده در %1. فقط برای پیگیری خودتان است؛ بررسی‌ها مثل قبل ادامه دارند.</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>همین حالا</translation>
    </message>
    <message>
        <source>Breach date</source>
        <translation>تاریخ نشت</translation>
    </message>
    <message>
        <source>Accounts in it</source>
        <translation>حساب‌های درگیر</translation>
    </message>
    <message>
        <source>Found for</source>
        <translation>پیدا شده برای</translation>
    </message>
    <message>
        <source>Found on</source>
        <translation>تاریخ یافتن</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>بررسی‌شده</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جدید</translation>
    </message>
    <message>
        <source>Sensitive breach</source>
        <translation>نشت حساس</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>تأییدنشده</translation>
    </message>
    <message>
        <source>What was exposed</source>
        <translation>چه چیزهایی فاش شد</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>چه اتفاقی افتاد</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>چه باید کرد</translation>
    </message>
    <message>
        <source>Mark as not reviewed</source>
        <translation>علامت‌گذاری به‌عنوان بررسی‌نشده</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>علامت‌گذاری به‌عنوان بررسی‌شده</translation>
    </message>
    <message>
        <source>Shortened: the whole description is too long to show here.</source>
        <translation>کوتاه‌شده: توضیح کامل برای نمایش در اینجا بیش از حد طولانی است.</translation>
    </message>
</context>
<context>
    <name>PageBreachList</name>
    <message>
        <source>All breaches</source>
        <translation>همهٔ نشت‌ها</translation>
    </message>
    <message>
        <source>All breaches with %1</source>
        <translation>همهٔ نشت‌های مربوط به %1</translation>
    </message>
    <message>
        <source>Mark all as reviewed</source>
        <translation>علامت‌گذاری همه به‌عنوان بررسی‌شده</translation>
    </message>
</context>
<context>
    <name>PageController</name>
    <message>
        <source>&amp;Status: Disconnected</source>
        <translation>وضعیت: قطع‌شده (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Status: Connected</source>
        <translation>وضعیت: متصل (&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Disconnect</source>
        <translation>قطع اتصال (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>اتصال (&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Show Marlune</source>
        <translation>نمایش Marlune ‏(&amp;S)</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>تنظیمات…</translation>
    </message>
    <message>
        <source>Check for &amp;Updates...</source>
        <translation>بررسی به‌روزرسانی (&amp;U)…</translation>
    </message>
    <message>
        <source>&amp;Quit Marlune</source>
        <translation>خروج از Marlune ‏(&amp;Q)</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>اخیر</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>علاقه‌مندی‌ها</translation>
    </message>
</context>
<context>
    <name>PageDataBreach</name>
    <message>
        <source>checking</source>
        <translation>در حال بررسی</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>در حال بررسی…</translation>
    </message>
    <message>
        <source>The result shows here in a few seconds to a few minutes.</source>
        <translation>نتیجه ظرف چند ثانیه تا چند دقیقه اینجا نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>هنوز بررسی نشده</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>هنوز بررسی نشده</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>no checks</source>
        <translation>بدون بررسی</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have your e-mail address checked every day.</source>
        <translation>بررسی خودکار خاموش است. آن را روشن کنید تا نشانی ایمیل شما هر روز بررسی شود.</translation>
    </message>
    <message>
        <source>Automatic checks are off. Switch them on to have %1 checked every day.</source>
        <translation>بررسی خودکار خاموش است. آن را روشن کنید تا %1 هر روز بررسی شود.</translation>
    </message>
    <message>
        <source>breaches</source>
        <translation>نشت</translation>
    </message>
    <message>
        <source>No breaches found</source>
        <translation>هیچ نشتی پیدا نشد</translation>
    </message>
    <message>
        <source>check failed</source>
        <translation>بررسی ناموفق</translation>
    </message>
    <message>
        <source>Last check failed, retrying</source>
        <translation>آخرین بررسی ناموفق بود، تلاش دوباره</translation>
    </message>
    <message>
        <source>to review</source>
        <translation>برای بررسی</translation>
    </message>
    <message>
        <source>all reviewed</source>
        <translation>همه بررسی‌شده</translation>
    </message>
    <message>
        <source>Checking your address</source>
        <translation>در حال بررسی نشانی شما</translation>
    </message>
    <message>
        <source>The same setting applies on the Marlune web site and in every Marlune app.</source>
        <translation>همین تنظیم در وب‌سایت Marlune و در همهٔ برنامه‌های Marlune اعمال می‌شود.</translation>
    </message>
    <message>
        <source>Next check possible at %1</source>
        <translation>بررسی بعدی از ساعت %1 ممکن است</translation>
    </message>
    <message>
        <source>Once an hour</source>
        <translation>ساعتی یک بار</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 account(s)</source>
        <translation>
            <numerusform>%1 – %2 حساب</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 account(s)</source>
        <translation>
            <numerusform>%1 حساب</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>System default</source>
        <translation>پیش‌فرض سیستم</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
</context>
<context>
    <name>PageLogin</name>
    <message>
        <source>Login</source>
        <translation>ورود</translation>
    </message>
    <message>
        <source>Username or email</source>
        <translation>نام کاربری یا ایمیل</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>گذرواژه</translation>
    </message>
    <message>
        <source>Manage account</source>
        <translation>مدیریت حساب</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>ورود ناموفق بود</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
</context>
<context>
    <name>PageMain</name>
    <message>
        <source>Connecting...</source>
        <translation>در حال اتصال…</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>در حال قطع اتصال…</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>قطع‌شده</translation>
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
        <translation>قطع اتصال</translation>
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
        <translation>در حال اتصال…</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>در حال قطع اتصال…</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>قطع‌شده</translation>
    </message>
    <message>
        <source>Free trial</source>
        <translation>دورهٔ آزمایشی رایگان</translation>
    </message>
    <message>
        <source>Monthly plan</source>
        <translation>طرح ماهانه</translation>
    </message>
    <message>
        <source>6-month plan</source>
        <translation>طرح ۶ ماهه</translation>
    </message>
    <message>
        <source>Yearly plan</source>
        <translation>طرح سالانه</translation>
    </message>
    <message>
        <source>3-year plan</source>
        <translation>طرح ۳ ساله</translation>
    </message>
    <message>
        <source>Paid plan</source>
        <translation>طرح پولی</translation>
    </message>
    <message>
        <source>Trial ends %1</source>
        <translation>دورهٔ آزمایشی %1 تمام می‌شود</translation>
    </message>
    <message>
        <source>Paid until %1</source>
        <translation>پرداخت‌شده تا %1</translation>
    </message>
    <message>
        <source>Threat Protection</source>
        <translation>محافظت در برابر تهدید</translation>
    </message>
    <message>
        <source>Blocks phishing and malware sites before they load, and cuts down on trackers.</source>
        <translation>سایت‌های فیشینگ و بدافزار را پیش از بارگیری مسدود می‌کند و ردیاب‌ها را کم می‌کند.</translation>
    </message>
    <message>
        <source>Ad Blocker</source>
        <translation>مسدودکنندهٔ تبلیغات</translation>
    </message>
    <message>
        <source>Blocks ads in websites and apps through Marlune&apos;s own DNS servers.</source>
        <translation>تبلیغات وب‌سایت‌ها و برنامه‌ها را با سرورهای DNS خود Marlune مسدود می‌کند.</translation>
    </message>
</context>
<context>
    <name>PageServers</name>
    <message>
        <source>Remove from favourites</source>
        <translation>حذف از علاقه‌مندی‌ها</translation>
    </message>
    <message>
        <source>Add to favourites</source>
        <translation>افزودن به علاقه‌مندی‌ها</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>جستجو</translation>
    </message>
    <message>
        <source>No servers match your search.</source>
        <translation>هیچ سروری با جستجوی شما مطابقت ندارد.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>PageStories</name>
    <message>
        <source>Private in one tap</source>
        <translation>حریم خصوصی با یک کلیک</translation>
    </message>
    <message>
        <source>Tap Connect. Marlune encrypts everything your device sends, on any Wi-Fi or mobile network.</source>
        <translation>روی «اتصال» بزنید. Marlune هر چیزی را که دستگاه شما می‌فرستد، روی هر شبکهٔ Wi-Fi یا تلفن همراه رمزگذاری می‌کند.</translation>
    </message>
    <message>
        <source>Works where other VPNs get blocked</source>
        <translation>جایی که VPNهای دیگر مسدود می‌شوند کار می‌کند</translation>
    </message>
    <message>
        <source>Stealth mode disguises your VPN traffic, so it gets through on networks that block ordinary VPNs. It&apos;s on by default.</source>
        <translation>حالت استتار ترافیک VPN شما را پنهان می‌کند تا از شبکه‌هایی که VPNهای معمولی را مسدود می‌کنند عبور کند. این حالت به‌طور پیش‌فرض روشن است.</translation>
    </message>
    <message>
        <source>100+ locations</source>
        <translation>بیش از ۱۰۰ مکان</translation>
    </message>
    <message>
        <source>Pick a country and browse as if you were there. Keep your home apps and sites working when you travel.</source>
        <translation>کشوری را انتخاب کنید و طوری وب‌گردی کنید که انگار آنجا هستید. در سفر هم برنامه‌ها و سایت‌های کشور خودتان کار می‌کنند.</translation>
    </message>
    <message>
        <source>Stops threats before they load</source>
        <translation>تهدیدها را پیش از بارگیری متوقف می‌کند</translation>
    </message>
    <message>
        <source>Threat Protection blocks known malware and phishing sites before your device opens them.</source>
        <translation>محافظت در برابر تهدید، سایت‌های شناخته‌شدهٔ بدافزار و فیشینگ را پیش از آنکه دستگاه شما بازشان کند مسدود می‌کند.</translation>
    </message>
    <message>
        <source>Was your email in a data breach?</source>
        <translation>آیا ایمیل شما در نشت داده بوده است؟</translation>
    </message>
    <message>
        <source>The built-in Data Breach Scanner checks whether your address turned up in a known leak.</source>
        <translation>اسکنر نشت دادهٔ داخلی بررسی می‌کند که آیا نشانی شما در نشتی شناخته‌شده دیده شده است یا نه.</translation>
    </message>
    <message>
        <source>One account, 10 devices</source>
        <translation>یک حساب، ۱۰ دستگاه</translation>
    </message>
    <message>
        <source>Use the same account on your phone, tablet, computer and TV, all at the same time.</source>
        <translation>از یک حساب روی تلفن، تبلت، رایانه و تلویزیون خود، همه هم‌زمان استفاده کنید.</translation>
    </message>
    <message>
        <source>Trusted since 2010</source>
        <translation>مورد اعتماد از سال ۲۰۱۰</translation>
    </message>
    <message>
        <source>More than 1,000,000 people have used Marlune. Now it&apos;s your turn.</source>
        <translation>بیش از ۱٬۰۰۰٬۰۰۰ نفر از Marlune استفاده کرده‌اند. حالا نوبت شماست.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 از %2</translation>
    </message>
    <message>
        <source>Select your plan</source>
        <translation>طرح خود را انتخاب کنید</translation>
    </message>
    <message>
        <source>existing user?</source>
        <translation>حساب کاربری دارید؟</translation>
    </message>
</context>
<context>
    <name>PageUserIPInfo</name>
    <message>
        <source>IP address</source>
        <translation>نشانی IP</translation>
    </message>
    <message>
        <source>Geolocation</source>
        <translation>موقعیت جغرافیایی</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>ارائه‌دهنده</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Your IP Information</source>
        <translation>اطلاعات IP شما</translation>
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
        <translation>خطای ناشناخته</translation>
    </message>
    <message>
        <source>This feature is not available yet</source>
        <translation>This feature is not available yet</translation>
    </message>
    <message>
        <source>Background service is not running</source>
        <translation>سرویس پس‌زمینه در حال اجرا نیست</translation>
    </message>
    <message>
        <source>This feature is not supported on this system</source>
        <translation>This feature is not supported on this system</translation>
    </message>
    <message>
        <source>Cannot reach the background service</source>
        <translation>دسترسی به سرویس پس‌زمینه ممکن نیست</translation>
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
        <translation>بستن</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>بازگشت</translation>
    </message>
</context>
<context>
    <name>StoryConnectScene</name>
    <message>
        <source>Disconnected</source>
        <translation>قطع‌شده</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>در حال اتصال…</translation>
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
        <translation>مسدودسازی VPN</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
    <message>
        <source>Stealth</source>
        <translation>استتار</translation>
    </message>
</context>
<context>
    <name>TrafficMonitor</name>
    <message numerus="yes">
        <source>%Ln byte(s)/s</source>
        <translation>
            <numerusform>%Ln بایت/ثانیه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <translation>
            <numerusform>%Ln بایت</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UpdateDialogs</name>
    <message>
        <source>Software Update</source>
        <translation>به‌روزرسانی نرم‌افزار</translation>
    </message>
    <message>
        <source>A new version of %1 is available!</source>
        <translation>نسخهٔ تازه‌ای از %1 در دسترس است!</translation>
    </message>
    <message>
        <source>%1 %2 is now available; you have %3. Would you like to download it now?</source>
        <translation>‏%1 %2 اکنون در دسترس است؛ نسخهٔ شما %3 است. می‌خواهید همین حالا دانلودش کنید؟</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>نصب به‌روزرسانی</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>بعداً یادآوری کن</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>صرف‌نظر از این نسخه</translation>
    </message>
    <message>
        <source>You&apos;re up to date!</source>
        <translation>نسخهٔ شما به‌روز است!</translation>
    </message>
    <message>
        <source>%1 %2 is currently the newest version available.</source>
        <translation>‏%1 %2 در حال حاضر تازه‌ترین نسخهٔ موجود است.</translation>
    </message>
    <message>
        <source>Update Error!</source>
        <translation>خطای به‌روزرسانی!</translation>
    </message>
    <message>
        <source>An error occurred in retrieving update information. Please try again later.</source>
        <translation>هنگام دریافت اطلاعات به‌روزرسانی خطایی رخ داد. لطفاً بعداً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The update could not be verified</source>
        <translation>به‌روزرسانی تأیید نشد</translation>
    </message>
    <message>
        <source>%1 %2 could not be downloaded. Please try again later.</source>
        <translation>‏%1 %2 دانلود نشد. لطفاً بعداً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the file its publisher signed, so it was not installed. Nothing on this computer was changed.</source>
        <translation>‏%1 %2 دانلود شد، اما همان فایلی نیست که ناشرش امضا کرده است، بنابراین نصب نشد. هیچ چیزی در این رایانه تغییر نکرد.</translation>
    </message>
    <message>
        <source>The update is ready to install</source>
        <translation>به‌روزرسانی آمادهٔ نصب است</translation>
    </message>
    <message>
        <source>%1 %2 was verified and saved as %3. Install it with your package manager; %1 quits when you close this message.</source>
        <translation>‏%1 %2 بررسی و با نام %3 ذخیره شد. آن را با مدیر بسته‌های خود نصب کنید؛ با بستن این پیام، %1 بسته می‌شود.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Downloading %1 %2…</source>
        <translation>در حال دانلود %1 %2…</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 از %2</translation>
    </message>
    <message>
        <source>%1 %2 was downloaded, but it is not the size the update feed announced, so it was not installed. Nothing on this computer was changed.</source>
        <translation>‏%1 %2 دانلود شد، اما اندازه‌اش همانی نیست که خوراک به‌روزرسانی اعلام کرده بود، بنابراین نصب نشد. هیچ چیزی در این رایانه تغییر نکرد.</translation>
    </message>
    <message>
        <source>%1 %2 was not downloaded: the update feed does not describe it well enough for it to be checked. Nothing on this computer was changed.</source>
        <translation>‏%1 %2 دانلود نشد: خوراک به‌روزرسانی آن را آن‌قدر کامل توصیف نمی‌کند که بتوان بررسی‌اش کرد. هیچ چیزی در این رایانه تغییر نکرد.</translation>
    </message>
</context>
<context>
    <name>VpnProtocol</name>
    <message>
        <source>Unknown</source>
        <translation>نامشخص</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>قطع‌شده</translation>
    </message>
    <message>
        <source>Preparing</source>
        <translation>در حال آماده‌سازی</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <translation>در حال اتصال…</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>در حال قطع اتصال…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>در حال اتصال دوباره…</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
</context>
</TS>
