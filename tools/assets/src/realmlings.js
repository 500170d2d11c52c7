// The 195 built-in realmlings: ID, name as the catalogue spells it, region (MapIndex), the ISO
// 3166-1 alpha-2 code that names the flag and the numeric code that names the country shape.
// `capital` (longitude, latitude) is given for the scattered island states whose marker reads
// best at the seat of government rather than on the largest island.

export const REGIONS = ['Africa', 'Central/North America', 'South America', 'Asia', 'Europe',
  'Oceania', 'World'];

const TABLE = `
1|Algeria|dz|012
2|Angola|ao|024
3|Benin|bj|204
4|Botswana|bw|072
5|Burkina Faso|bf|854
6|Burundi|bi|108
7|Cameroon|cm|120
8|Cape Verde|cv|132|-23.51,14.93
9|Central African Republic|cf|140
10|Chad|td|148
11|Comoros|km|174|43.26,-11.70
12|Côte d'Ivoire|ci|384
13|Dem. Republic of Congo|cd|180
14|Djibouti|dj|262
15|Egypt|eg|818
16|Equatorial Guinea|gq|226
17|Eritrea|er|232
18|Ethiopia|et|231
19|Gabon|ga|266
20|Gambia|gm|270
21|Ghana|gh|288
22|Guinea|gn|324
23|Guinea-Bissau|gw|624
24|Kenya|ke|404
25|Lesotho|ls|426
26|Liberia|lr|430
27|Libya|ly|434
28|Madagascar|mg|450
29|Malawi|mw|454
30|Mali|ml|466
31|Mauritania|mr|478
32|Mauritius|mu|480|57.55,-20.25
33|Morocco|ma|504
34|Mozambique|mz|508
35|Namibia|na|516
36|Niger|ne|562
37|Nigeria|ng|566
38|Rep. of the Congo|cg|178
39|Rwanda|rw|646
40|São Tomé and Príncipe|st|678|6.61,0.25
41|Senegal|sn|686
42|Seychelles|sc|690|55.47,-4.65
43|Sierra Leone|sl|694
44|Somalia|so|706
45|South Africa|za|710
46|South Sudan|ss|728
47|Sudan|sd|729
48|Swaziland|sz|748
49|Tanzania|tz|834
50|Togo|tg|768
51|Tunisia|tn|788
52|Uganda|ug|800
53|Zambia|zm|894
54|Zimbabwe|zw|716
55|Antigua and Barbuda|ag|028|-61.80,17.08
56|Bahamas|bs|044|-77.40,25.05
57|Barbados|bb|052
58|Belize|bz|084
59|Canada|ca|124
60|Costa Rica|cr|188
61|Cuba|cu|192
62|Dominica|dm|212
63|Dominican Republic|do|214
64|El Salvador|sv|222
65|Grenada|gd|308
66|Guatemala|gt|320
67|Haiti|ht|332
68|Honduras|hn|340
69|Jamaica|jm|388
70|Mexico|mx|484
71|Nicaragua|ni|558
72|Panama|pa|591
73|Saint Kitts and Nevis|kn|659|-62.75,17.30
74|Saint Lucia|lc|662
75|Saint Vincent and the Grenadines|vc|670|-61.20,13.25
76|Trinidad and Tobago|tt|780
77|United States|us|840
78|Argentina|ar|032
79|Bolivia|bo|068
80|Brazil|br|076
81|Chile|cl|152
82|Colombia|co|170
83|Ecuador|ec|218
84|Guyana|gy|328
85|Paraguay|py|600
86|Peru|pe|604
87|Suriname|sr|740
88|Uruguay|uy|858
89|Venezuela|ve|862
90|Afghanistan|af|004
91|Armenia|am|051
92|Azerbaijan|az|031
93|Bahrain|bh|048
94|Bangladesh|bd|050
95|Bhutan|bt|064
96|Brunei|bn|096
97|Cambodia|kh|116
98|China|cn|156
99|Cyprus|cy|196
100|Georgia|ge|268
101|India|in|356
102|Indonesia|id|360
103|Iran|ir|364
104|Iraq|iq|368
105|Israel|il|376
106|Japan|jp|392
107|Jordan|jo|400
108|Kazakhstan|kz|398
109|North Korea|kp|408
110|South Korea|kr|410
111|Kuwait|kw|414
112|Kyrgyzstan|kg|417
113|Laos|la|418
114|Lebanon|lb|422
115|Malaysia|my|458
116|Maldives|mv|462|73.51,4.17
117|Mongolia|mn|496
118|Myanmar|mm|104
119|Nepal|np|524
120|Oman|om|512
121|Pakistan|pk|586
122|Philippines|ph|608
123|Qatar|qa|634
124|Russia|ru|643
125|Saudi Arabia|sa|682
126|Singapore|sg|702
127|Sri Lanka|lk|144
128|Syria|sy|760
129|Taiwan|tw|158
130|Tajikistan|tj|762
131|Thailand|th|764
132|Timor-Leste|tl|626
133|Turkey|tr|792
134|Turkmenistan|tm|795
135|United Arab Emirates|ae|784
136|Uzbekistan|uz|860
137|Vietnam|vn|704
138|Yemen|ye|887
139|Albania|al|008
140|Andorra|ad|020
141|Austria|at|040
142|Belarus|by|112
143|Belgium|be|056
144|Bosnia and Herzegovina|ba|070
145|Bulgaria|bg|100
146|Croatia|hr|191
147|Czech Republic|cz|203
148|Denmark|dk|208
149|Estonia|ee|233
150|Finland|fi|246
151|France|fr|250
152|Germany|de|276
153|Greece|gr|300
154|Hungary|hu|348
155|Iceland|is|352
156|Ireland|ie|372
157|Italy|it|380
158|Latvia|lv|428
159|Liechtenstein|li|438
160|Lithuania|lt|440
161|Luxembourg|lu|442
162|Macedonia|mk|807
163|Malta|mt|470
164|Moldova|md|498
165|Monaco|mc|492
166|Montenegro|me|499
167|Netherlands|nl|528
168|Norway|no|578
169|Poland|pl|616
170|Portugal|pt|620
171|Romania|ro|642
172|San Marino|sm|674
173|Serbia|rs|688
174|Slovakia|sk|703
175|Slovenia|si|705
176|Spain|es|724
177|Sweden|se|752
178|Switzerland|ch|756
179|Ukraine|ua|804
180|United Kingdom|gb|826
181|Vatican City|va|336
182|Australia|au|036
183|Fiji|fj|242|178.45,-18.0
184|Kiribati|ki|296|172.98,1.35
185|Marshall Islands|mh|584|171.25,7.10
186|Micronesia|fm|583|158.22,6.88
187|Nauru|nr|520
188|New Zealand|nz|554
189|Palau|pw|585|134.55,7.45
190|Papua New Guinea|pg|598
191|Samoa|ws|882
192|Solomon Islands|sb|090|160.0,-9.5
193|Tonga|to|776|-175.2,-21.15
194|Tuvalu|tv|798|179.2,-8.52
195|Vanuatu|vu|548|168.3,-17.7
`;

// Where a marker reads better near a given place than at the deepest point of the land (the
// deepest point of Indonesia lies on New Guinea, beside Papua New Guinea's own marker).
const NEAR = { 102: [113.5, -1.0] };

const FIRST_ID_OF_REGION = [1, 55, 78, 90, 139, 182, 196];

export const REALMLINGS = TABLE.trim().split('\n').map((line) => {
  const [id, name, iso2, numeric, capital] = line.split('|');
  const n = Number(id);
  const region = FIRST_ID_OF_REGION.findIndex((first, i) => n >= first && n < FIRST_ID_OF_REGION[i + 1]);
  return {
    id: n, name, iso2, numeric, region,
    capital: capital ? capital.split(',').map(Number) : null,
    near: NEAR[n] || null,
  };
});

if (REALMLINGS.length !== 195 || REALMLINGS.some((r, i) => r.id !== i + 1 || r.region < 0)) {
  throw new Error('The realmling table must hold IDs 1 to 195 in order, each with a region');
}
